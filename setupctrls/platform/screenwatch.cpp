// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "screenwatch.h"

#include "windowsystem.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

ScreenWatch::ScreenWatch()
    : QObject(QCoreApplication::instance())
{
    for (QScreen *screen : QGuiApplication::screens())
        Follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        Follow(screen);
        emit changed();
    });
    // Qt moves the windows of a monitor that goes to another one before it
    // says so; they are then looked at again.
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::changed, Qt::QueuedConnection);
}

ScreenWatch *ScreenWatch::Instance()
{
    static ScreenWatch *watch = new ScreenWatch;
    return watch;
}

void ScreenWatch::Follow(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::changed);
}

QList<WindowPlacement::Monitor> ScreenWatch::Monitors()
{
    QList<WindowPlacement::Monitor> monitors;
    const WindowPlacement::PublishedWorkAreas published = WindowSystem::Instance().PublishedWorkAreas();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        // The manager publishes device pixels; where Qt scales them, its
        // own available geometry is kept.
        monitors.append({ geometry, screen->devicePixelRatio() == 1.0
                                            ? WindowPlacement::WorkAreaOf(geometry, screen->availableGeometry(), published)
                                            : screen->availableGeometry() });
    }
    return monitors;
}

int ScreenWatch::IndexOf(const QScreen *screen)
{
    return std::max(0, int(QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen))));
}
