// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef NAMEDFONT_H
#define NAMEDFONT_H

#include <QFont>
#include <QString>
#include <QStringList>

// The windows name the sans-serif faces of a Windows desktop. Where a
// family is missing (any other desktop, or a Windows without it), the
// platform's own choice is often a serif face: labels then change their
// look and their line height, and fixed boxes show less of their text.
// So a named family comes with the faces to try before that (the closest
// of Windows' own), and with a sans-serif style hint for the platform's
// choice after them: on Windows that is Arial, then the first family of
// all, which under wine is a serif one.
class NamedFont
{
public:
    static QFont sans(const QString &family, int pointSize, QFont::Weight weight = QFont::Normal);
    // The family, then the faces to try where it is missing.
    static QStringList families(const QString &family);
};

#endif
