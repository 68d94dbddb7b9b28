// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FLOORSUPPORTWINDOWS_H
#define FLOORSUPPORTWINDOWS_H

class QWidget;

// The floor's two windows beside the main window, built hidden, the plain
// way: laid out by layouts, the instructions in HTML. They have the
// program's captions, texts, fonts, colours, controls and sizes.
namespace FloorSupportWindows {

QWidget *Instructions(QWidget *owner);
QWidget *Support(QWidget *owner);

}

#endif
