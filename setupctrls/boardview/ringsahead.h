// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef RINGSAHEAD_H
#define RINGSAHEAD_H

#include "boardbackground.h"
#include "ringpictures.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <optional>

// The idle pictures of a board image's circles, shaded on whatever thread
// has the photograph first (the one that decodes it), so that the circles'
// first paint need not shade them on the user-interface thread. They are
// shaded from the photograph as the board is going to draw it, and a circle
// takes its picture only where the board as drawn, the circle's place and
// its look are exactly what the picture was shaded for; otherwise the
// circle shades its own, which gives the same pixels.
class RingsAhead
{
public:
    struct Ring
    {
        QRect area;
        RingLook look;
    };

    // The board's picture is drawn at pictureAt over fill, at this pixel
    // ratio; the rings are in the board's client coordinates.
    RingsAhead(const QPoint &pictureAt, const QColor &fill, qreal ratio, QList<Ring> rings);
    RingsAhead(const RingsAhead &) = delete;
    RingsAhead &operator=(const RingsAhead &) = delete;

    // Once, on any thread, with the picture the board is going to draw. A
    // failure leaves every circle to shade its own.
    void Shade(const QImage &picture) noexcept;

    // The idle picture shaded for this area and look over the board as it
    // is drawn now, handed out once; none where no such picture was shaded,
    // or not yet. On the thread that owns the board.
    std::optional<QImage> Take(const BoardBackground &board, const QRect &area, const RingLook &look);

private:
    void Release();

    const QPoint m_PictureAt;
    const QColor m_Fill;
    const qreal m_Ratio;
    QList<Ring> m_Rings;
    // Written by Shade before m_Shaded is set, read only after.
    BoardBackground m_Board;
    QList<QImage> m_Idle;
    std::atomic<bool> m_Shaded{ false };
};

#endif
