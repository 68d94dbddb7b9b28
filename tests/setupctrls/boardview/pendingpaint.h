// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef PENDINGPAINT_H
#define PENDINGPAINT_H

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Paints at once whatever the widget's window holds marked for painting,
// as the window's next update request would. A widget that was not marked
// gets no paint event, so a check that a change repainted nothing can
// look straight afterwards instead of waiting.
inline void PaintPending(QWidget *widget)
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget->window(), &request);
}

#endif
