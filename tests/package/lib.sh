# Helpers shared by the package tests. Each test script is started as
#   sh SCRIPT BUILD_DIR SCRATCH_DIR [more arguments]
# and sources this file. The scratch folder is emptied at the start of a run
# and kept afterwards, so that a failure can be looked at.

set -eu

skip_code=77

build_dir=$1
scratch=$2
shift 2

rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
	printf 'FAIL: %s\n' "$*" >&2
	exit 1
}

skip() {
	printf 'SKIP: %s\n' "$*"
	exit "$skip_code"
}

need_tool() {
	command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed"
}

# An install prefix that a careless script would break: a blank, both
# quotes, a dollar sign and a glob character.
odd_prefix() {
	printf '%s\n' "$scratch/odd pre\"fix 'q' \$HOME *"
}

# build_deb: packs this build tree with CPack into the scratch folder and
# prints the path of the one .deb made.
build_deb() {
	cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
		fail "cpack failed: $(cat "$scratch/cpack.log")"
	set -- "$scratch"/out/*.deb
	if [ $# -ne 1 ] || [ ! -f "$1" ]; then
		fail "cpack made no single .deb: $*"
	fi
	printf '%s\n' "$1"
}

# install_into PREFIX: installs the program's component under PREFIX.
install_into() {
	cmake --install "$build_dir" --component tarvo2 --prefix "$1" >"$scratch/install.log" 2>&1 ||
		fail "cmake --install failed: $(cat "$scratch/install.log")"
}

# value_of FILE KEY: the value of KEY in the [Desktop Entry] group of FILE.
value_of() {
	sed -n "s/^$2=//p" "$1" | head -n 1
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
	[ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

# A stand-in for the game that writes where it was started, its process id
# and its arguments, one a line, to $STUB_OUT (whole, at once), and exits with
# $STUB_STATUS.
write_stub_game() {
	cat >"$1" <<'STUB'
#!/bin/sh
{
	pwd
	echo "$$"
	for arg in "$@"; do printf '<%s>\n' "$arg"; done
} >"$STUB_OUT.part"
mv "$STUB_OUT.part" "$STUB_OUT"
exit "${STUB_STATUS:-0}"
STUB
	chmod 755 "$1"
}
