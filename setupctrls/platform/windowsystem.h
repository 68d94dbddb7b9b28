// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef WINDOWSYSTEM_H
#define WINDOWSYSTEM_H

#include "windowplacement.h"

#include <QRect>

class QWidget;

// What the program asks of the window system beyond Qt's own answers: the
// manager's frame, state and placing of a top-level window, its taskbar
// entry, and who holds the keyboard and the pointer's buttons. X11 answers
// from the server, which knows more and knows it sooner than Qt does; every
// other platform answers from Qt. The one for the platform Qt runs on is
// chosen at the first use, once the application object exists, and kept.
class WindowSystem
{
public:
    static WindowSystem &Instance();

    virtual ~WindowSystem() = default;

    // Tells the frame cache the manager's word on the frame round the
    // window's present native window, where the window system knows it
    // sooner than Qt.
    virtual void ReadFrame(QWidget *window) = 0;

    // Sends the frame cache each frame the window's manager announces for
    // it from now on, and the window its ExtentsChange; where the manager
    // answers such requests and no frame of the window has been seen yet,
    // asks it for the frame it is going to draw.
    virtual void WatchFrame(QWidget *window) = 0;

    // Whether the window is maximized now. Where the manager's word comes
    // apart from Qt's, the frame it tells with it goes to the frame cache.
    virtual bool Maximized(QWidget *window) = 0;

    // Where the window's frame is on the screen now.
    virtual QRect OuterGeometry(QWidget *window) = 0;

    // Gives the window's client area this rectangle.
    virtual void SetClientGeometry(QWidget *window, const QRect &client) = 0;

    // Asks the manager to give the window no taskbar or pager entry.
    virtual void KeepOffTaskbar(QWidget *window) = 0;

    // Whether another program, the window manager, holds the keyboard.
    virtual bool KeyboardHeldElsewhere() = 0;

    // Whether a pointer button is held, also while the manager has the
    // pointer.
    virtual bool PointerButtonHeld() = 0;

    // The work areas that the manager publishes where Qt does not take
    // them: on X11 with more than one monitor Qt gives each monitor its
    // whole geometry as its available one. ScreenWatch is told when the
    // manager publishes others.
    virtual WindowPlacement::PublishedWorkAreas PublishedWorkAreas() = 0;

protected:
    WindowSystem() = default;
    WindowSystem(const WindowSystem &) = delete;
    WindowSystem &operator=(const WindowSystem &) = delete;
};

#endif
