// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "benches.h"

#include "spawn.h"

namespace {

// Every popup row is in milliseconds; the defaults make a row report-only with no limit, while a
// target and limit turn it into a checked ratio.
Figure PopupFigure(const QString &name, double value, double floor, Figure::Target target = Figure::ReportOnly,
                   double limit = 0)
{
    Figure figure;
    figure.name = name;
    figure.value = value;
    figure.floor = floor;
    figure.target = target;
    figure.limit = limit;
    figure.unit = QStringLiteral("ms");
    return figure;
}

} // namespace

QList<Figure> PopupFigures(const QString &program, const QString &display)
{
    const SpawnResult result = Spawn(program, PlatformEnvironment(QStringLiteral("xcb"), display));
    // The program prints six medians: popup, tooltip and tool window the first time, then the same
    // three again; 0 and 3 are the popup, 1 and 4 the tooltip, 2 and 5 the tool window, and only
    // the tool-window comparisons carry limits (1.3 the first time, 1.1 again).
    const QList<double> medians = ReportedNumbers(result, 6);
    const QString first = QStringLiteral("pointer enters a circle to popup painted, first time");
    const QString again = QStringLiteral("pointer enters a circle to popup painted, again");
    return { PopupFigure(first + QStringLiteral(", Xvfb"), medians.at(0), medians.at(1)),
             PopupFigure(again + QStringLiteral(", Xvfb"), medians.at(3), medians.at(4)),
             PopupFigure(first + QStringLiteral(", beside a tool window, Xvfb"), medians.at(0), medians.at(2),
                         Figure::AtMostTimesFloor, 1.3),
             PopupFigure(again + QStringLiteral(", beside a tool window, Xvfb"), medians.at(3), medians.at(5),
                         Figure::AtMostTimesFloor, 1.1) };
}
