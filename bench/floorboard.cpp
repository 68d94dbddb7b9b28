// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "floorboard.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

struct Ring
{
    QRect bounds;
    QColor color;
    qreal strength;
};

// Where the program's circles stand over the photograph, and how strongly
// an idle one is drawn: settings yellow, options blue.
const QColor settings(255, 255, 0);
const QColor options(0, 0, 255);
const Ring rings[] = {
    { { 177, 0, 251, 41 }, settings, 0.5 },
    { { 324, 568, 37, 64 }, settings, 0.5 },
    { { 219, 532, 94, 125 }, options, 0.25 },
    { { 434, 546, 79, 109 }, options, 0.25 },
    { { 480, 56, 121, 479 }, options, 0.25 },
    { { 115, 550, 36, 110 }, options, 0.25 },
    { { 0, 60, 121, 479 }, options, 0.25 },
    { { 157, 574, 19, 50 }, options, 0.25 },
};

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// A faint disc inside a ring that is strongest at seven eighths of the
// radius and fades to nothing at the rim, as the program's circles look.
QBrush RingBrush(const Ring &ring)
{
    QRadialGradient gradient(0.5, 0.5, 0.5);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const QColor faint = WithAlpha(ring.color, 0.16 * ring.strength);
    gradient.setColorAt(0, faint);
    gradient.setColorAt(0.77, faint);
    gradient.setColorAt(0.875, WithAlpha(ring.color, ring.strength));
    gradient.setColorAt(1, WithAlpha(ring.color, 0));
    return gradient;
}

} // namespace

FloorBoard::FloorBoard(std::future<QImage> photograph, QWidget *parent)
    : QWidget(parent)
    , m_Pending(std::move(photograph))
{
    resize(600, 661);
}

void FloorBoard::paintEvent(QPaintEvent *)
{
    const bool first = m_Pending.valid();
    if (first)
        m_Photograph = m_Pending.get();
    QPainter painter(this);
    painter.drawImage(0, 0, m_Photograph);
    painter.setPen(Qt::NoPen);
    for (const Ring &ring : rings) {
        painter.setBrush(RingBrush(ring));
        painter.drawEllipse(ring.bounds);
    }
    if (first)
        emit shown();
}
