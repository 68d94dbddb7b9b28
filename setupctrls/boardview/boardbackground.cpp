// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardbackground.h"

#include <QPainter>

BoardBackground::BoardBackground(const QImage &picture, const QPoint &pictureAt, const QColor &fill, qreal ratio)
    : m_Picture(picture)
    , m_PictureAt(pictureAt)
    , m_Fill(fill)
    , m_Ratio(ratio)
{
}

QImage BoardBackground::Render(const QRect &area) const
{
    // Sized in device pixels: a 100x40 area at ratio 1.5 gives a 150x60 buffer, which the ratio
    // set below maps back to 100x40 logical units.
    QImage background(area.size() * m_Ratio, QImage::Format_RGB32);
    // An empty area, or one that cannot be allocated, yields a null image that is returned without
    // painting.
    if (background.isNull())
        return background;
    background.setDevicePixelRatio(m_Ratio);
    background.fill(m_Fill);
    if (!m_Picture.isNull()) {
        QPainter painter(&background);
        // Shifts board coordinates into the area: with the area at (30,20), a picture at (0,0) is
        // drawn at (-30,-20).
        painter.translate(-area.topLeft());
        painter.drawImage(m_PictureAt, m_Picture);
    }
    return background;
}

bool BoardBackground::SameAs(const BoardBackground &other) const
{
    // cacheKey matches only shared image data, so a separately loaded copy with equal pixels
    // counts as different.
    return m_Picture.cacheKey() == other.m_Picture.cacheKey() && m_PictureAt == other.m_PictureAt
            && m_Fill == other.m_Fill && m_Ratio == other.m_Ratio;
}
