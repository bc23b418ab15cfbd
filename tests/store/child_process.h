#pragma once

// Runs a piece of a test in a forked child process, where it may give up
// root's rights or see a small full disk of its own, and returns what it
// reported. POSIX only.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvo::testing {

enum class ChildSetup {
    // As a player: root gives up its rights (permissions do not bind root),
    // anyone else runs as they are.
    as_player,
    // The file's folder becomes a small file system of its own, holding the
    // file, empty, and no room for anything more.
    full_disk,
    // No file may grow: every write past a file's end fails.
    files_cannot_grow,
};

struct ChildRun {
    std::string report;  // what the body returned
    std::string skipped; // why the case could not be set up, if it could not
};

namespace detail {

inline bool write_text(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Returns why it failed, or nothing.
inline std::string drop_root()
{
    if (::geteuid() != 0) {
        return {};
    }
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        return std::string("cannot give up root's rights: ") + std::strerror(errno);
    }
    return {};
}

inline std::string mount_full_disk(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path();
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
        }
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return std::string("cannot make a user namespace: ") + std::strerror(errno);
        }
        write_text("/proc/self/setgroups", "deny");
        if (!write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return "cannot map the user into its namespace";
        }
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tarvo-test", folder.c_str(), "tmpfs", 0, "size=4k,mode=0777") != 0) {
        return std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
    }
    {
        std::ofstream empty(file);
    }
    // Fill it up.
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(512, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {
        filler.flush();
    }
    return {};
}

inline std::string stop_file_growth()
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
        return std::string("cannot limit the file size: ") + std::strerror(errno);
    }
    return {};
}

inline std::string set_up(ChildSetup setup, const std::filesystem::path& file)
{
    switch (setup) {
    case ChildSetup::as_player:
        return drop_root();
    case ChildSetup::full_disk:
        return mount_full_disk(file);
    case ChildSetup::files_cannot_grow:
        return stop_file_growth();
    }
    return "unknown set-up";
}

} // namespace detail

// Runs body in a child set up as asked for the case's file.
inline ChildRun run_in_child(ChildSetup setup, const std::filesystem::path& file,
                             const std::function<std::string()>& body)
{
    constexpr int skip_status = 77;
    int out[2];
    if (::pipe(out) != 0) {
        return {{}, "no pipe"};
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        return {{}, "no fork"};
    }
    if (pid == 0) {
        ::close(out[0]);
        const std::string why = detail::set_up(setup, file);
        const std::string report = why.empty() ? body() : why;
        (void)!::write(out[1], report.data(), report.size());
        ::close(out[1]);
        ::_exit(why.empty() ? 0 : skip_status);
    }
    ::close(out[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            break;
        }
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == skip_status) {
        return {{}, report};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"child ended abnormally, status " + std::to_string(status) + ": " + report, {}};
    }
    return {report, {}};
}

} // namespace tarvo::testing
