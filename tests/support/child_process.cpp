/*
 * Runs a test body in a forked child, once that child has set up its conditions: another user, a
 * file-size or address-space limit, an alarm, or a private mount of a given file system. The child
 * reports through a pipe with a one-letter start: S and the reason when its preparation failed, O
 * and the body's output otherwise. The parent reads to end of file, reaps the child and turns the
 * report into a ChildResult. A child that dies before writing leaves an empty report, which
 * becomes a skip reason naming its signal or exit status.
 */
#include "support/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lines/exceptions.h"

namespace {

// Writes all of text to fd.
void WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // A failed or zero-byte write ends the loop, and the parent then gets a shortened report.
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAllFrom(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// How a child that wrote no report ended, from waitpid's status.
std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return " (ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WIFEXITED(status)) return " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    return "";
}

// Sets RLIMIT_FSIZE to limit; empty when it worked, else why not.
std::string LimitFileSize(off_t limit) {
    const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    return setrlimit(RLIMIT_FSIZE, &rl) == 0 ? std::string() : SystemError("setrlimit(RLIMIT_FSIZE)");
}

// The process's mapped size now, from /proc/self/statm (its first number, in pages).
std::size_t MappedBytes() {
    std::ifstream statm("/proc/self/statm", std::ios::binary);
    std::size_t pages = 0;
    // Should the file not be read, pages stays 0 and the memory limit is extraBytes alone.
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The child's side: prepare (an empty text when it worked, else why not), then the body. Never returns.
[[noreturn]] void RunChild(int fd, const std::function<std::string()>& prepare, const std::function<std::string()>& body) {
    std::string report;
    const std::string problem = prepare();
    if (!problem.empty()) {
        report = "S" + problem;
    } else {
        try {
            report = "O" + body();
        } catch (const std::exception& e) {
            report = "Ounexpected exception: " + std::string(e.what());
        }
    }
    WriteAllTo(fd, report);
    // _exit skips atexit handlers, static destructors and the flushing of stdio buffers copied
    // from the parent, so those run only in the parent.
    _exit(0);
}

ChildResult RunInChild(const std::function<std::string()>& prepare, const std::function<std::string()>& body) {
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.skipReason = SystemError("pipe");
        return result;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        result.skipReason = SystemError("fork");
        return result;
    }
    // RunChild never returns, so the code after this branch runs only in the parent.
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], prepare, body);
    }
    // The parent must close its copy of the write end, or ReadAllFrom would never see end of file
    // and would wait for good.
    close(fds[1]);
    const std::string report = ReadAllFrom(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (report.empty()) {
        result.skipReason = "the child process ended without a report" + HowItEnded(status);
    } else if (report[0] == 'S') {
        result.skipReason = report.substr(1);
    } else {
        result.ran = true;
        result.output = report.substr(1);
    }
    return result;
}

}  // namespace

ChildResult RunInChildProcess(const std::function<std::string()>& body) {
    return RunInChild([] { return std::string(); }, body);
}

ChildResult RunAsNobody(const std::function<std::string()>& body) {
    return RunInChild(
        [] {
            // Groups and group ids go first: once the user id is kNobody the process may no longer
            // change them.
            if (geteuid() != 0) return std::string("the tests do not run as root, so no other user can be taken on");
            if (setgroups(0, nullptr) != 0) return SystemError("setgroups");
            if (setresgid(kNobody, kNobody, kNobody) != 0) return SystemError("setresgid");
            if (setresuid(kNobody, kNobody, kNobody) != 0) return SystemError("setresuid");
            return std::string();
        },
        body);
}

ChildResult RunWithFileSizeLimit(off_t limit, const std::function<std::string()>& body) {
    return RunInChild(
        [limit] {
            // Without this the kernel ends the process instead of failing the write.
            std::signal(SIGXFSZ, SIG_IGN);
            return LimitFileSize(limit);
        },
        body);
}

ChildResult RunWithFileSizeLimitAndItsSignal(off_t limit, const std::function<std::string()>& body) {
    return RunInChild(
        [limit] {
            // Here SIGXFSZ keeps its default action, so going over the limit kills the child, and
            // the parent reports the signal through HowItEnded.
            std::signal(SIGXFSZ, SIG_DFL);
            return LimitFileSize(limit);
        },
        body);
}

ChildResult RunWithMemoryLimit(std::size_t extraBytes, const std::function<std::string()>& body) {
    return RunInChild(
        [extraBytes] {
            // The limit is the address space already mapped plus extraBytes, so the body may map
            // about extraBytes more before allocations fail.
            const rlim_t limit = MappedBytes() + extraBytes;
            const rlimit rl{limit, limit};
            return setrlimit(RLIMIT_AS, &rl) == 0 ? std::string() : SystemError("setrlimit(RLIMIT_AS)");
        },
        body);
}

ChildResult RunWithHangGuard(unsigned seconds, const std::function<std::string()>& body) {
    return RunInChild(
        [seconds] {
            std::signal(SIGALRM, SIG_DFL);
            alarm(seconds);
            return std::string();
        },
        body);
}

ChildResult RunOnSmallDisk(const std::string& folder, std::size_t sizeBytes, const std::function<std::string()>& body) {
    return RunWithFileSystem(folder, "tmpfs", "size=" + std::to_string(sizeBytes), 0, body);
}

ChildResult RunWithFileSystem(const std::string& folder, const std::string& type, const std::string& options,
                              unsigned hangGuardSeconds, const std::function<std::string()>& body) {
    return RunInChild(
        [&] {
            // The mount happens in a new mount namespace, and / is first made recursively private
            // there, so the mount over folder does not spread back to the parent's namespace.
            if (unshare(CLONE_NEWNS) != 0) return SystemError("unshare(CLONE_NEWNS)");
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return SystemError("making / private");
            if (mount(type.c_str(), folder.c_str(), type.c_str(), 0, options.c_str()) != 0)
                return SystemError(("mount " + type).c_str());
            std::signal(SIGALRM, SIG_DFL);
            // alarm(0) sets no alarm, so RunOnSmallDisk, which passes 0, runs with no hang guard.
            alarm(hangGuardSeconds);
            return std::string();
        },
        body);
}
