/*
 * Runs a body in a forked child and tells a SIGKILL apart from a normal end. The child writes "ran
 * to its end: " plus the body's result into a pipe, then calls _exit. The parent reads the pipe to
 * EOF and reaps the child.
 */
#include "killed_child.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

KilledChild RunUntilKilled(const std::function<std::string()>& body) {
    KilledChild result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.skipReason = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        result.skipReason = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string report = "ran to its end: " + body();
        (void)!write(fds[1], report.data(), report.size());
        _exit(0);
    }
    // The parent must close its write end, or read would never see EOF.
    close(fds[1]);
    std::string report;
    char buffer[1024];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Retries when a signal interrupts waitpid.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.ran = true;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        result.ending = kKilled;
    else
        result.ending = report.empty() ? "ended without a report" : report;
    return result;
}
