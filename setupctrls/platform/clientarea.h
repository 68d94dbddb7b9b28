// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef CLIENTAREA_H
#define CLIENTAREA_H

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The part of a main window that its content is placed on: the central
// widget, or, where the central widget is a scroll area, what it scrolls.
class ClientArea
{
public:
    static QWidget *Of(const QWidget *window);

    // The window's outer size (frame, caption and menu bar included) as its
    // content sees it. Content that scrolls is larger than the window shows
    // it: the window's frame, menu bar and scroll bars go round all of it.
    // Of any other widget, its own size.
    static QSize OuterSizeAround(const QWidget *area);

    // Where the window's client area (below its menu bar, not scrolled)
    // stands on the screen now.
    static QPoint Origin(const QWidget *window);

    // Where it stands when the window is maximized on a monitor with this
    // work area. A maximized window's frame fills the work area; how far
    // inside it the client area begins is learnt while it is maximized,
    // and until then taken to be as it is now.
    static QPoint MaximizedOrigin(QWidget *window, const QRect &workArea);
    // Learns it now if the window is maximized.
    static void LearnMaximized(QWidget *window);
};

#endif
