# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=ON makes every compiler warning an error (CI does so).
WERROR ?= OFF

.PHONY: deps configure build run test bench asan package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DTARVO_WERROR=$(WERROR)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD)

asan: deps
	@cmake -S . -B build-asan -G Ninja -DTARVO_SANITIZE=ON -DTARVO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DTARVO_BUILD_BENCHMARKS=OFF
	@cmake --build build-asan -j $(JOBS)
	@ctest --test-dir build-asan --output-on-failure -j $(JOBS)

package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tarvo2 tarvo2_man tarvo2_changelog tarvo2_desktop_texts
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-asan build-release build-clang
