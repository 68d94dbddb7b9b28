// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "namedfont.h"

#include <QHash>

namespace {

// Tahoma ships with every Windows and with wine; Verdana is its wider
// sibling, Microsoft Sans Serif the outline form of MS Sans Serif.
const QHash<QString, QStringList> &substitutes()
{
    static const QHash<QString, QStringList> table{
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")}},
        {QStringLiteral("Tahoma"), {QStringLiteral("Verdana")}},
        {QStringLiteral("Verdana"), {QStringLiteral("Tahoma")}},
    };
    return table;
}

} // namespace

QStringList NamedFont::families(const QString &family)
{
    return QStringList{family} + substitutes().value(family);
}

QFont NamedFont::sans(const QString &family, int pointSize, QFont::Weight weight)
{
    QFont font(families(family), pointSize, weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
