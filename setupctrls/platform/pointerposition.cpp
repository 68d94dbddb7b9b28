// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "pointerposition.h"

#include <QCursor>

PointerPosition::Source &PointerPosition::source()
{
    static Source current;
    return current;
}

QPoint PointerPosition::Current()
{
    return source() ? source()() : QCursor::pos();
}
