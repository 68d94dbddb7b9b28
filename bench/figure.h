// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FIGURE_H
#define FIGURE_H

#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// One measured row of the bench: the program's value beside the floor it
// is compared with, and the target that the comparison must meet.
struct Figure
{
    enum Target {
        AtMostTimesFloor, // value <= limit x floor
        AtMostAboveFloor, // value <= floor + limit, in the figure's unit
        AtLeast, // value >= limit, in the figure's unit; the floor only beside it
        ReportOnly, // no floor; the value is only reported
    };

    QString name;
    double value = 0;
    std::optional<double> floor;
    Target target = ReportOnly;
    double limit = 0;
    QString unit;

    std::optional<double> Ratio() const;
    QString TargetText() const;
    std::optional<bool> Meets() const;
    QJsonObject ToJson() const;
};

double Median(QList<double> values);

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One round of a side-by-side comparison: each side once, the program
// first in odd rounds and the floor first in even ones, so that drift on
// the machine and warm caches favour neither.
void InTurns(int round, const std::function<void()> &program, const std::function<void()> &floor);
// The same for any number of sides: each once, the first side first in
// round 0 and each round starting with the next one.
void InTurns(int round, const QList<std::function<void()>> &sides);

struct PairedTimes
{
    QList<double> program;
    QList<double> floor;
};

// Each side once to warm the caches, then `rounds` rounds in turns; each
// side returns the milliseconds it took.
PairedTimes TimeInTurns(int rounds, const std::function<double()> &program, const std::function<double()> &floor);

#endif
