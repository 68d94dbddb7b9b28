// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef SPAWN_H
#define SPAWN_H

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <sched.h>
#include <string>

// One run of a bench program: what it printed on standard output and its
// peak resident memory.
struct SpawnResult
{
    std::string report;
    double peakMiB = 0;
};

// Starts the program with the given environment and waits until it has
// ended. The steady-clock reading taken just before the spawn goes to the
// child in SETUP_BENCH_SPAWNED_NS. A child that fails, or says nothing
// within three minutes, throws with its error output.
SpawnResult Spawn(const QString &program, const QProcessEnvironment &environment);

// The numbers that a child printed on one line, exactly as many as
// expected; anything else throws.
QList<double> ReportedNumbers(const SpawnResult &result, qsizetype count);

// The environment for a spawned program on the given platform, under the
// given X display if any.
QProcessEnvironment PlatformEnvironment(const QString &platform, const QString &display);

// For its lifetime the programs spawned from this thread run on one
// processor only, the first that this thread may use.
class ScopedOneProcessor
{
public:
    ScopedOneProcessor();
    ~ScopedOneProcessor();
    ScopedOneProcessor(const ScopedOneProcessor &) = delete;
    ScopedOneProcessor &operator=(const ScopedOneProcessor &) = delete;

private:
    cpu_set_t m_Allowed;
};

#endif
