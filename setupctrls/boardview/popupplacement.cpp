// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "popupplacement.h"

QPoint PopupPlacement::KeptOn(const QRect &area, const QSize &size, QPoint place)
{
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    if (place.x() < area.x())
        place.setX(area.x());
    else if (place.x() + size.width() > right)
        place.setX(right - size.width());
    if (place.y() < area.y())
        place.setY(area.y());
    else if (place.y() + size.height() > bottom)
        place.setY(bottom - size.height());
    return place;
}

void PopupPlacement::Applied(const QPoint &topLeft)
{
    m_Applied = topLeft;
    m_FollowingUser = false;
}

void PopupPlacement::Moved(const QPoint &topLeft, bool byUser)
{
    if (!m_FollowingUser && (!byUser || topLeft == m_Applied))
        return;
    m_FollowingUser = true;
    m_UserPlace = topLeft;
}
