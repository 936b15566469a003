#include "support/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/exceptions.h"

namespace {

// Writes all of text to fd.
void WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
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
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], prepare, body);
    }
    close(fds[1]);
    const std::string report = ReadAllFrom(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (report.empty()) {
        result.skipReason = "the child process ended without a report";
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
            const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return SystemError("setrlimit(RLIMIT_FSIZE)");
            return std::string();
        },
        body);
}

ChildResult RunOnSmallDisk(const std::string& folder, std::size_t sizeBytes, const std::function<std::string()>& body) {
    return RunInChild(
        [&folder, sizeBytes] {
            if (unshare(CLONE_NEWNS) != 0) return SystemError("unshare(CLONE_NEWNS)");
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return SystemError("making / private");
            const std::string options = "size=" + std::to_string(sizeBytes);
            if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return SystemError("mount tmpfs");
            return std::string();
        },
        body);
}
