// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "spawn.h"

#include "figure.h"

#include <QByteArray>
#include <QTemporaryFile>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The popup program runs all its rounds in one process, about half a
// minute on a busy two-core machine.
constexpr int ChildTimeoutMs = 180000;

// The child's report on standard output, or an empty string if it said
// nothing within the time allowed (it is killed then).
std::string ReadReport(int fd, pid_t child)
{
    // The time limit counts from the first poll, so a child that writes in small pieces still gets
    // ChildTimeoutMs in total, not per read.
    std::string report;
    const auto start = std::chrono::steady_clock::now();
    char buffer[256];
    for (;;) {
        // Remaining time: 2,500 ms after the start, with the 180,000 ms limit, poll waits at most
        // 177,500 ms.
        const int left = ChildTimeoutMs - int(MillisecondsSince(start));
        pollfd wait{ fd, POLLIN, 0 };
        // A poll that times out, or a limit already spent, kills the child and drops whatever it
        // had written, so a partial report never reaches ReportedNumbers.
        if (left <= 0 || poll(&wait, 1, left) == 0) {
            kill(child, SIGKILL);
            return {};
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means every write end is closed, normally because the child ended; a read error
        // also returns what was read so far.
        if (n <= 0)
            return report;
        report.append(buffer, size_t(n));
    }
}

} // namespace

SpawnResult Spawn(const QString &program, const QProcessEnvironment &environment)
{
    // Standard error goes to a file, not a pipe, so a child that writes a lot there cannot stall
    // on a pipe nobody drains while stdout is being read.
    QTemporaryFile errors;
    if (!errors.open())
        throw std::runtime_error("cannot make a file for the child's error output");

    int out[2];
    // O_CLOEXEC keeps the read end out of the child; the dup2 onto STDOUT_FILENO gives the child a
    // copy of the write end without that flag.
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.handle(), STDERR_FILENO);

    const QByteArray path = program.toLocal8Bit();
    char *argv[] = { const_cast<char *>(path.constData()), nullptr };

    std::vector<std::string> entries;
    for (const QString &entry : environment.toStringList())
        entries.push_back(entry.toStdString());
    // Taken after the environment strings are copied, so that copying is left out of the child's
    // measured start time.
    const qint64 spawned = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    entries.push_back("SETUP_BENCH_SPAWNED_NS=" + std::to_string(spawned));
    std::vector<char *> envp;
    // entries must not change from here on, because envp points into its strings.
    for (std::string &entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawn(&child, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once; otherwise read would never see end of file after
    // the child exits.
    close(out[1]);
    if (failed) {
        close(out[0]);
        throw std::runtime_error("cannot start " + path.toStdString());
    }

    SpawnResult result;
    result.report = ReadReport(out[0], child);
    close(out[0]);
    int status = 0;
    rusage usage {};
    // Reaps the child even after a kill, retrying when a signal interrupts the wait; the memory
    // figure comes from this call's rusage.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (result.report.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        errors.seek(0);
        const char *why = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                ? " said nothing in three minutes and was killed; it wrote:\n"
                : " did not report; it wrote:\n";
        throw std::runtime_error(path.toStdString() + why + errors.readAll().toStdString());
    }
    // On Linux ru_maxrss is in kibibytes, so 153,600 becomes 150 MiB.
    result.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return result;
}

QList<double> ReportedNumbers(const SpawnResult &result, qsizetype count)
{
    // simplified() trims the trailing newline and folds runs of whitespace into single spaces, so
    // "1.5  2.0\n" splits into exactly two words.
    const QList<QByteArray> words = QByteArray::fromStdString(result.report).simplified().split(' ');
    QList<double> numbers;
    for (const QByteArray &word : words) {
        bool parsed = false;
        numbers.append(word.toDouble(&parsed));
        if (!parsed)
            break;
    }
    if (numbers.size() != count)
        throw std::runtime_error("a bench program reported \"" + result.report + "\"");
    return numbers;
}

QProcessEnvironment PlatformEnvironment(const QString &platform, const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // An empty display removes any inherited DISPLAY instead of setting it to an empty value.
    if (display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

// A spawned child inherits the affinity of the thread that spawns it.
ScopedOneProcessor::ScopedOneProcessor()
{
    // Saves the calling thread's current set so the destructor can put it back.
    if (sched_getaffinity(0, sizeof m_Allowed, &m_Allowed) != 0)
        throw std::runtime_error("cannot read the processors this thread may use");
    cpu_set_t one;
    CPU_ZERO(&one);
    // Picks the lowest-numbered allowed processor: with processors 2, 3 and 5 allowed, the thread
    // is pinned to 2.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &m_Allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        throw std::runtime_error("cannot keep this thread to one processor");
}

ScopedOneProcessor::~ScopedOneProcessor()
{
    // Puts back the saved set; the result is not checked.
    sched_setaffinity(0, sizeof m_Allowed, &m_Allowed);
}
