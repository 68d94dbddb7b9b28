// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FIRSTEXPOSURE_H
#define FIRSTEXPOSURE_H

#include <QEvent>

class QObject;
class QWindow;

// Work that should wait until a window on its way to the screen has been
// painted. A window is painted as its first exposure is handled; an event
// posted then, below the normal priority, comes after that painting and
// after whatever it set going.
namespace FirstExposure {

// Posts the receiver an event of the given type, at low priority, once the
// window has first been exposed. Nothing is posted if the receiver goes
// first.
void PostAfter(QWindow *window, QObject *receiver, QEvent::Type type);

} // namespace FirstExposure

#endif
