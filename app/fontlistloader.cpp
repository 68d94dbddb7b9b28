// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "fontlistloader.h"

#include <QFontDatabase>
#include <QStringList>

FontListLoader::FontListLoader()
    : m_Thread([] { QFontDatabase::families(); })
{
}
