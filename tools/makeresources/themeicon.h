// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The program's icon for the desktop icon theme: the card of CardIcon, laid
// out on the same 32-dot grid but drawn with smooth shapes, shading and
// metal, so that every theme size from 16 to 256 pixels shows the card
// drawn at that size rather than its 32 dots enlarged.
class ThemeIcon
{
public:
    static QImage render(int size);
};
