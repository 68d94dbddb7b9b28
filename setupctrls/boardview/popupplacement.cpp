// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "popupplacement.h"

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
