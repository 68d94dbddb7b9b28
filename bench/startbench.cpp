// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "benches.h"

#include "spawn.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// One program's samples: each Run appends one entry to every list it fills, so entries at the same
// index come from the same run.
struct StartRuns
{
    // The empty window opens no instructions window and reports one
    // number fewer.
    explicit StartRuns(const QString &program, bool opensInstructions = true)
        : program(program)
        , opensInstructions(opensInstructions)
    {
    }

    QString program;
    bool opensInstructions;
    QList<double> firstPaint;
    QList<double> finalFrame;
    QList<double> processor;
    QList<double> instructions;
    QList<double> instructionsAfterFinalFrame;
    QList<double> peakMiB;

    void Run(const QProcessEnvironment &environment)
    {
        const SpawnResult result = Spawn(program, environment);
        // The report's order is first paint, final frame, processor time, then the instructions
        // window when there is one.
        const QList<double> numbers = ReportedNumbers(result, opensInstructions ? 4 : 3);
        firstPaint.append(numbers.at(0));
        finalFrame.append(numbers.at(1));
        processor.append(numbers.at(2));
        if (opensInstructions) {
            instructions.append(numbers.at(3));
            // Worked out per run: instructions at 1,420 ms and final frame at 1,300 ms give 120
            // ms.
            instructionsAfterFinalFrame.append(numbers.at(3) - numbers.at(1));
        }
        // Comes from the parent's wait, not from the child's report.
        peakMiB.append(result.peakMiB);
    }
};

// Reduces the program's samples and the floor's with Median and records the target, limit and unit
// beside them.
Figure Compared(const QString &name, const QList<double> &program, const QList<double> &floor, Figure::Target target,
                double limit, const QString &unit)
{
    Figure figure;
    figure.name = name;
    figure.value = Median(program);
    figure.floor = Median(floor);
    figure.target = target;
    figure.limit = limit;
    figure.unit = unit;
    return figure;
}

} // namespace

// The programs take turns, and each round starts one further along, so
// that drift on the machine and warm caches favour none of them; a first
// round only warms the caches.
StartFigures MeasureStart(const StartSetup &setup)
{
    const QProcessEnvironment environment = PlatformEnvironment(setup.platform, setup.display);
    // Held in an optional so the pinning covers every spawn, warm-up ones included, and is undone
    // when MeasureStart returns or throws.
    std::optional<ScopedOneProcessor> oneProcessor;
    if (setup.oneProcessor)
        oneProcessor.emplace();

    // Always constructed, but run only when its program is given.
    StartRuns minimal(setup.minimalProgram, false);
    StartRuns floor(setup.floorProgram);
    StartRuns settings(setup.settingsProgram);
    std::vector<StartRuns *> programs{ &floor, &settings };
    if (!setup.minimalProgram.isEmpty())
        programs.insert(programs.begin(), &minimal);
    // Warm-up spawns: their results are thrown away, though a failing program still throws here.
    for (StartRuns *runs : programs)
        Spawn(runs->program, environment);
    for (int i = 0; i < setup.runs; ++i) {
        // With three programs, round 0 runs them in order 0, 1, 2, round 1 as 1, 2, 0, round 2 as
        // 2, 0, 1.
        for (size_t k = 0; k < programs.size(); ++k)
            programs.at((size_t(i) + k) % programs.size())->Run(environment);
    }

    const QString ms = QStringLiteral("ms");
    StartFigures figures;
    figures.finalFrame = Compared(QStringLiteral("start to final frame, %1").arg(setup.label), settings.finalFrame,
                                  floor.finalFrame, Figure::AtMostTimesFloor, 1.0, ms);
    figures.instructions = Compared(QStringLiteral("start to instructions window painted, %1").arg(setup.label),
                                    settings.instructions, floor.instructions, Figure::AtMostTimesFloor, 1.0, ms);
    // Subtracted per run before the medians are taken, so this is the median of differences, not
    // the difference of medians.
    figures.instructionsAfterFinalFrame = Compared(
        QStringLiteral("final frame to instructions window painted, %1").arg(setup.label),
        settings.instructionsAfterFinalFrame, floor.instructionsAfterFinalFrame, Figure::AtLeast, 100, ms);
    figures.processor = Compared(QStringLiteral("CPU time to final frame, %1").arg(setup.label), settings.processor,
                                 floor.processor, Figure::AtMostTimesFloor, 1.05, ms);
    figures.memory = Compared(QStringLiteral("peak resident memory, %1").arg(setup.label), settings.peakMiB,
                              floor.peakMiB, Figure::AtMostAboveFloor, 4, QStringLiteral("MiB"));
    if (!setup.minimalProgram.isEmpty()) {
        // The empty window is the floor here, and the figure is only reported.
        figures.firstPaint = Compared(
            QStringLiteral("start to first maximized paint, beside an empty window, %1").arg(setup.label),
            settings.firstPaint, minimal.firstPaint, Figure::ReportOnly, 0, ms);
    }
    return figures;
}
