// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "figure.h"

#include <QJsonValue>

#include <algorithm>

std::optional<double> Figure::Ratio() const
{
    // A ratio needs a positive floor, which also keeps a zero floor from being divided by: value
    // 30 over floor 20 gives 1.5.
    if (!floor || *floor <= 0)
        return std::nullopt;
    return value / *floor;
}

QString Figure::TargetText() const
{
    switch (target) {
    case AtMostTimesFloor:
        // The limit is written by QString::arg, so a limit of 1.5 reads "<= 1.5x floor".
        return QStringLiteral("<= %1x floor").arg(limit);
    case AtMostAboveFloor:
        return QStringLiteral("<= floor + %1 %2").arg(limit).arg(unit);
    case AtLeast:
        return QStringLiteral(">= %1 %2").arg(limit).arg(unit);
    case ReportOnly:
        break;
    }
    // ReportOnly falls through to here, as any other target value would.
    return QStringLiteral("report");
}

std::optional<bool> Figure::Meets() const
{
    switch (target) {
    case AtMostTimesFloor:
        // A missing ratio counts as not met rather than unknown: with limit 1.5, value 30 and
        // floor 20 meet it, and floor 0 fails.
        return Ratio() && *Ratio() <= limit;
    case AtMostAboveFloor:
        // Without a floor this fails; with floor 100 and limit 20, a value of 115 meets it.
        return floor && value <= *floor + limit;
    case AtLeast:
        return value >= limit;
    case ReportOnly:
        break;
    }
    // Only ReportOnly gets here: no verdict, which ToJson writes as null.
    return std::nullopt;
}

QJsonObject Figure::ToJson() const
{
    // Absent values become JSON null, so every object carries the same keys.
    const auto number = [](std::optional<double> x) { return x ? QJsonValue(*x) : QJsonValue(); };
    QJsonObject json{ { QStringLiteral("name"), name },
                      { QStringLiteral("value"), value },
                      { QStringLiteral("floor"), number(floor) },
                      { QStringLiteral("ratio"), number(Ratio()) },
                      { QStringLiteral("target"), TargetText() },
                      { QStringLiteral("unit"), unit } };
    if (const std::optional<bool> meets = Meets())
        json.insert(QStringLiteral("meets"), *meets);
    else
        json.insert(QStringLiteral("meets"), QJsonValue());
    return json;
}

double Median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Sorts its own copy; an odd count takes the middle, an even one averages the two middles: 4,
    // 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

void InTurns(int round, const std::function<void()> &program, const std::function<void()> &floor)
{
    // The floor is listed first, so round 0 runs the floor first and round 1 the program first.
    InTurns(round, { floor, program });
}

void InTurns(int round, const QList<std::function<void()>> &sides)
{
    // Rotates the start by the round: with three sides, round 1 runs sides 1, 2, 0. An empty list
    // runs nothing.
    for (qsizetype k = 0; k < sides.size(); ++k)
        sides.at((round + k) % sides.size())();
}

PairedTimes TimeInTurns(int rounds, const std::function<double()> &program, const std::function<double()> &floor)
{
    // Warm-up calls whose times are dropped.
    program();
    floor();
    PairedTimes times;
    for (int i = 0; i < rounds; ++i)
        InTurns(i, [&] { times.program.append(program()); }, [&] { times.floor.append(floor()); });
    return times;
}
