// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "benches.h"

#include "spawn.h"

namespace {

Figure PopupFigure(const QString &name, double value, double floor)
{
    Figure figure;
    figure.name = name;
    figure.value = value;
    figure.floor = floor;
    figure.unit = QStringLiteral("ms");
    return figure;
}

} // namespace

QList<Figure> PopupFigures(const QString &program, const QString &display)
{
    const SpawnResult result = Spawn(program, PlatformEnvironment(QStringLiteral("xcb"), display));
    const QList<double> medians = ReportedNumbers(result, 4);
    return { PopupFigure(QStringLiteral("pointer enters a circle to popup painted, first time, Xvfb"),
                         medians.at(0), medians.at(1)),
             PopupFigure(QStringLiteral("pointer enters a circle to popup painted, again, Xvfb"), medians.at(2),
                         medians.at(3)) };
}
