// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef POPUPPLACEMENT_H
#define POPUPPLACEMENT_H

#include "windowplacement.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

// The place a user chose for a popup's frame by moving it, kept as far from
// the corner of the monitor it was moved on. A place is remembered only
// from a move that the program did not make: a window manager's own moves
// while it maps, frames or unmaps a window are not the user's.
class PopupPlacement
{
public:
    const std::optional<WindowPlacement::UserPlace> &UserPlace() const { return m_UserPlace; }

    // The program put the frame at topLeft.
    void Applied(const QPoint &topLeft);
    // The frame has moved, by the user or not. A move away from where the
    // program put it made by the user is remembered, and so is every move
    // after it until the program puts the frame somewhere again (the last
    // moves of a drag may not look like the user's). Whether it was the
    // user's is asked only of a move that needs the answer.
    void Moved(const QRect &frame, const QList<WindowPlacement::Monitor> &monitors,
               const std::function<bool()> &byUser);
    bool FollowingUser() const { return m_FollowingUser; }

private:
    std::optional<WindowPlacement::UserPlace> m_UserPlace;
    std::optional<QPoint> m_Applied;
    bool m_FollowingUser = false;
};

#endif
