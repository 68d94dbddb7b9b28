// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "popupplacement.h"

void PopupPlacement::Applied(const QPoint &topLeft)
{
    m_Applied = topLeft;
    // A placement by the program ends any run of following the user's moves.
    m_FollowingUser = false;
}

void PopupPlacement::Moved(const QRect &frame, const QList<WindowPlacement::Monitor> &monitors,
                           const std::function<bool()> &byUser)
{
    // byUser is called only when not following and the frame left the applied point.
    if (!m_FollowingUser && (frame.topLeft() == m_Applied || !byUser()))
        return;
    m_FollowingUser = true;
    // Kept relative to the monitor the frame now stands on.
    m_UserPlace = WindowPlacement::UserPlaceOf(monitors, frame);
}
