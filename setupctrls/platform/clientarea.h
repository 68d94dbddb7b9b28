// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef CLIENTAREA_H
#define CLIENTAREA_H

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
};

#endif
