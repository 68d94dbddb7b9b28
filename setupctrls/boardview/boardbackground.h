// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BOARDBACKGROUND_H
#define BOARDBACKGROUND_H

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// What a board image paints beneath its children, kept to be rendered
// later: the photograph's pixels as drawn, where they stand, the fill
// around them and the pixel ratio. It shares the scaled photograph rather
// than copying pixels, and does not follow later changes of the board.
class BoardBackground
{
public:
    BoardBackground() = default;
    // A null picture draws nothing over the fill.
    BoardBackground(const QImage &picture, const QPoint &pictureAt, const QColor &fill, qreal ratio);

    // The rectangle of the board's client area, with as many pixels as the
    // screen shows there.
    QImage Render(const QRect &area) const;

    // Renders what the other renders: the same photograph (not merely equal
    // pixels), at the same place, over the same fill and pixel ratio.
    bool SameAs(const BoardBackground &other) const;

private:
    QImage m_Picture;
    QPoint m_PictureAt;
    QColor m_Fill;
    qreal m_Ratio = 1;
};

#endif
