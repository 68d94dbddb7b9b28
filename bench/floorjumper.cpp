// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "floorjumper.h"

#include <QPainter>

FloorJumper::FloorJumper(Cap cap, QWidget *parent)
    : QWidget(parent)
    , m_Cap(cap)
{
}

void FloorJumper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    // A square widget is drawn across.
    const bool across = width() >= height();
    // The longer side is split into three equal slots, one per pin: a 43 by 18 header gives slots
    // about 14.33 wide.
    const qreal step = (across ? width() : height()) / 3.0;
    const auto slot = [&](qreal first, qreal count) {
        return across ? QRectF(first * step, 0, count * step, height())
                      : QRectF(0, first * step, width(), count * step);
    };
    painter.setBrush(QColor(128, 0, 0));
    // The cap covers two slots starting at slot 0 or slot 1, inset by one pixel on each side.
    painter.drawRect(slot(m_Cap == FirstTwo ? 0 : 1, 2).adjusted(1, 1, -1, -1));
    for (int pin = 0; pin < 3; ++pin) {
        const QRectF place = slot(pin, 1);
        // Each pin is a square a third of its slot's shorter side, centred in the slot: about 4.78
        // for a 14.33 by 18 slot.
        const qreal side = std::min(place.width(), place.height()) / 3;
        painter.fillRect(QRectF(place.center() - QPointF(side, side) / 2, QSizeF(side, side)), Qt::yellow);
    }
}
