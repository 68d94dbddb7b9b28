// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef CLIENTAREA_H
#define CLIENTAREA_H

class QWidget;

// The part of a main window that its content is placed on: the central
// widget, or, where the central widget is a scroll area, what it scrolls.
class ClientArea
{
public:
    static QWidget *Of(const QWidget *window);
};

#endif
