// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef NAMEDFONT_H
#define NAMEDFONT_H

#include <QFont>
#include <QString>

// The windows name the sans-serif faces of a Windows desktop. Where a
// family is missing (any other desktop, or a Windows without it), the
// platform falls back to its default face, which is often a serif one:
// labels then change their look and their line height, and fixed boxes
// show less of their text. The style hint makes the fallback a sans face.
class NamedFont
{
public:
    static QFont sans(const QString &family, int pointSize, QFont::Weight weight = QFont::Normal);
};

#endif
