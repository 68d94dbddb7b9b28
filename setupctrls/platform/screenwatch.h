// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef SCREENWATCH_H
#define SCREENWATCH_H

#include "windowplacement.h"

#include <QList>
#include <QObject>

class QScreen;

// The monitors as they are now, each with its work area, and word whenever
// they change: one comes or goes, changes its size or place, or a taskbar
// or panel changes its work area. Managers publish the work area some time after they start, and a
// panel can come later still, so it is never read once and kept.
class ScreenWatch : public QObject
{
    Q_OBJECT

public:
    static ScreenWatch *Instance();

    static QList<WindowPlacement::Monitor> Monitors();
    // Where the screen is in Monitors(), or 0 for none.
    static int IndexOf(const QScreen *screen);

signals:
    void changed();

private:
    ScreenWatch();
    void Follow(QScreen *screen);
};

#endif
