// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef WINDOWFRAME_H
#define WINDOWFRAME_H

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The frame and caption that the window manager draws around a top-level
// window, which Qt learns only some time after the window is first shown
// on X11. Windows are placed, kept on the screen and hit-tested by their
// outer rectangle, so these answer from the X server itself where there is
// one, and from Qt's own knowledge elsewhere.
class WindowFrame
{
public:
    // The frame's width on each side. Before a window is first shown, an
    // X11 manager that announces it is asked for the frame it is going to
    // draw; the answer comes within a few milliseconds.
    static QMargins Margins(QWidget *window);

    // Where the window's frame is on the screen now. On X11 this is read
    // from the server, so it is right even before Qt has heard of the
    // manager's last move.
    static QRect OuterGeometry(QWidget *window);

    // Puts the frame's top-left corner at topLeft, as far as the frame is
    // known, by placing the client area inside it.
    static void PlaceOuter(QWidget *window, const QPoint &topLeft);

    // Whether the frame the window has on the screen is final: shown, and
    // on X11 with the extents its manager announces.
    static bool Settled(QWidget *window);
};

#endif
