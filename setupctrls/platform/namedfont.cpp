// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "namedfont.h"

QFont NamedFont::sans(const QString &family, int pointSize, QFont::Weight weight)
{
    QFont font(family, pointSize, weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
