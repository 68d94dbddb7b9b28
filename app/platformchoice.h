// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef PLATFORMCHOICE_H
#define PLATFORMCHOICE_H

#include <QByteArray>
#include <QString>

#include <functional>

// Chooses the windowing system before the application object exists. Qt
// itself ends a program whose display cannot be opened with an abort and a
// core file; this says in one line what is wrong and what to do instead.
// Where both are there, X11 comes first: Wayland desktops run an X server
// beside the compositor, and only under X11 do the popups go where they
// belong next to the board.
class PlatformChoice
{
public:
    struct Environment
    {
        QByteArray qtPlatform; // QT_QPA_PLATFORM
        QByteArray display; // DISPLAY
        QByteArray waylandDisplay; // WAYLAND_DISPLAY
        std::function<bool(const QByteArray &display)> xDisplayOpens;
        std::function<bool(const QByteArray &waylandDisplay)> waylandDisplayOpens;
    };

    struct Choice
    {
        QByteArray platform; // empty: keep the user's own choice
        QString problem; // non-empty: there is no display to use
    };

    static Choice Choose(const Environment &environment);

    // Chooses for this process's environment and sets QT_QPA_PLATFORM; on
    // a problem, writes it to standard error after the program's name and
    // returns false.
    static bool Apply(const char *programPath);
};

#endif
