// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef QTWINDOWSYSTEM_H
#define QTWINDOWSYSTEM_H

#include "windowsystem.h"

// Wayland, Windows and the offscreen platform: Qt's own answers are all
// there is, and they are kept up to date as the platform tells Qt.
class QtWindowSystem : public WindowSystem
{
public:
    void ReadFrame(QWidget *window) override;
    void WatchFrame(QWidget *window) override;
    bool Maximized(QWidget *window) override;
    QRect OuterGeometry(QWidget *window) override;
    void SetClientGeometry(QWidget *window, const QRect &client) override;
    void KeepOffTaskbar(QWidget *window) override;
    bool KeyboardHeldElsewhere() override;
    bool PointerButtonHeld() override;
    WindowPlacement::PublishedWorkAreas PublishedWorkAreas() override;
};

#endif
