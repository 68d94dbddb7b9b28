// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "benches.h"

#include "spawn.h"

#include <array>
#include <utility>

namespace {

struct StartRuns
{
    QList<double> firstPaint;
    QList<double> finalFrame;
    QList<double> peakMiB;

    void Run(const QString &program, const QProcessEnvironment &environment)
    {
        const SpawnResult result = Spawn(program, environment);
        const QList<double> times = ReportedNumbers(result, 2);
        firstPaint.append(times.at(0));
        finalFrame.append(times.at(1));
        peakMiB.append(result.peakMiB);
    }
};

} // namespace

// The three programs take turns, and each round starts one further along,
// so that drift on the machine and warm caches favour none of them; a
// first round only warms the caches.
StartFigures MeasureStart(const StartSetup &setup)
{
    const QProcessEnvironment environment = PlatformEnvironment(setup.platform, setup.display);
    StartRuns minimal, floor, settings;
    const std::array<std::pair<StartRuns *, QString>, 3> programs{ {
        { &minimal, setup.minimalProgram },
        { &floor, setup.floorProgram },
        { &settings, setup.settingsProgram },
    } };
    for (const auto &[runs, program] : programs)
        Spawn(program, environment);
    for (int i = 0; i < setup.runs; ++i) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const auto &[runs, program] = programs.at((i + k) % programs.size());
            runs->Run(program, environment);
        }
    }

    StartFigures figures;
    figures.finalFrame.name = QStringLiteral("start to final frame, %1").arg(setup.label);
    figures.finalFrame.value = Median(settings.finalFrame);
    figures.finalFrame.floor = Median(floor.finalFrame);
    figures.finalFrame.target = Figure::AtMostTimesFloor;
    figures.finalFrame.limit = 1.1;
    figures.finalFrame.unit = QStringLiteral("ms");

    figures.firstPaint.name =
        QStringLiteral("start to first maximized paint, beside an empty window, %1").arg(setup.label);
    figures.firstPaint.value = Median(settings.firstPaint);
    figures.firstPaint.floor = Median(minimal.firstPaint);
    figures.firstPaint.unit = QStringLiteral("ms");

    figures.memory.name = QStringLiteral("peak resident memory, %1").arg(setup.label);
    figures.memory.value = Median(settings.peakMiB);
    figures.memory.floor = Median(floor.peakMiB);
    figures.memory.target = Figure::AtMostAboveFloor;
    figures.memory.limit = 4;
    figures.memory.unit = QStringLiteral("MiB");
    return figures;
}
