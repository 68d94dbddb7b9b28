// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef WINDOWFRAME_H
#define WINDOWFRAME_H

#include <QEvent>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// The frame and caption that the window manager draws around a top-level
// window, which Qt learns only some time after the window is first shown
// on X11. Windows are placed, kept on the screen and hit-tested by their
// outer rectangle, so these answer from the X server itself where there is
// one, and from Qt's own knowledge elsewhere. Nothing here waits for the
// manager: what it has not told yet is taken from the last window of the
// same kind, and it is told to the window when it comes.
class WindowFrame
{
public:
    // Posted to a window each time its manager announces its frame, which
    // may be the one it announced before.
    static const QEvent::Type ExtentsChange;

    // The frame's width on each side, as far as it is known now.
    static QMargins Margins(QWidget *window);

    // Asks the window's manager, where it says it answers such requests,
    // for the frame it is going to draw, so that the answer is there by the
    // time the window is shown; and sends the window an ExtentsChange
    // whenever the manager announces its frame. Closing a window ends its
    // native window, and the watch with it: a window watches again each
    // time it is shown.
    static void Watch(QWidget *window);

    // The manager's word on the frame round the window's present native
    // window, in device pixels, or nullopt where it has none. It is the
    // window's frame while that native window lasts, and stays the frame of
    // the window's next native windows and of windows of its kind that have
    // none of their own until another is announced, unless it says that a
    // hidden window has no frame at all (some managers say so as they let a
    // window go). The window is posted an ExtentsChange. On X11 each
    // announcement the watch hears of comes through here.
    static void Announce(QWidget *window, const std::optional<QMargins> &extents);

    // If the window is maximized now, the frame's width on each side as
    // Margins has it; nullopt if it is not. On X11 whether it is maximized
    // is the manager's word as the server has it: Qt hears of a change of
    // state and of the size that goes with it one after the other, in
    // either order.
    static std::optional<QMargins> MaximizedMargins(QWidget *window);

    // Where the window's frame is on the screen now. On X11 this is read
    // from the server, so it is right even before Qt has heard of the
    // manager's last move.
    static QRect OuterGeometry(QWidget *window);

    // Puts the frame's top-left corner at topLeft, as far as the frame is
    // known, by placing the client area inside it.
    static void PlaceOuter(QWidget *window, const QPoint &topLeft);

    // Asks the window's manager to give the window no taskbar or pager
    // entry: called as a window is shown, it holds from the moment the
    // window is mapped. Where the platform has no such word it does
    // nothing.
    static void KeepOffTaskbar(QWidget *window);

    // Gives the window's frame this rectangle, as far as the frame is
    // known. Before the window has a native window only Qt's knowledge is
    // asked, so that none is made for it.
    static void SetOuterGeometry(QWidget *window, const QRect &outer);
};

#endif
