// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "ringsahead.h"

#include <algorithm>
#include <utility>

RingsAhead::RingsAhead(const QPoint &pictureAt, const QColor &fill, qreal ratio, QList<Ring> rings)
    : m_PictureAt(pictureAt)
    , m_Fill(fill)
    , m_Ratio(ratio)
    , m_Rings(std::move(rings))
{
}

void RingsAhead::Shade(const QImage &picture) noexcept
{
    try {
        BoardBackground board(picture, m_PictureAt, m_Fill, m_Ratio);
        QList<QImage> idle;
        idle.reserve(m_Rings.size());
        for (const Ring &ring : std::as_const(m_Rings)) {
            QImage shaded = board.Render(ring.area);
            RingPictures::ShadeRing(shaded, ring.look.color, ring.look.idleStrength, false);
            idle.append(std::move(shaded));
        }
        m_Board = std::move(board);
        m_Idle = std::move(idle);
        // The release store comes after both moves, so a Take whose acquire load sees true also
        // sees the finished m_Board and m_Idle; if any step throws, the flag stays false and every
        // circle shades its own.
        m_Shaded.store(true, std::memory_order_release);
    } catch (...) {
    }
}

std::optional<QImage> RingsAhead::Take(const BoardBackground &board, const QRect &area, const RingLook &look)
{
    if (!m_Shaded.load(std::memory_order_acquire))
        return std::nullopt;
    // A board that draws another photograph now never draws this one again:
    // neither it nor the pictures shaded from it are kept.
    if (!m_Board.SameAs(board)) {
        Release();
        return std::nullopt;
    }
    std::optional<QImage> taken;
    // Stops at the first match; a picture already handed out is null and is skipped, so duplicate
    // rings are served one each.
    for (qsizetype i = 0; i < m_Rings.size() && !taken; ++i) {
        if (m_Rings.at(i).area == area && m_Rings.at(i).look == look && !m_Idle.at(i).isNull())
            taken = std::exchange(m_Idle[i], QImage());
    }
    // With two rings, the second successful Take leaves both null, and the board copy goes too; an
    // emptied list also counts as all null.
    if (std::all_of(m_Idle.cbegin(), m_Idle.cend(), [](const QImage &idle) { return idle.isNull(); }))
        Release();
    return taken;
}

void RingsAhead::Release()
{
    m_Board = BoardBackground();
    m_Idle.clear();
}
