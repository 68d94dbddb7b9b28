// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef POPUPPLACEMENT_H
#define POPUPPLACEMENT_H

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a popup's frame goes each time it is shown: where it was designed
// to go until the user moves it, then where the user left it, and either
// way kept on a monitor. A place is remembered only from a move that the
// program did not make: a window manager's own moves while it maps, frames
// or unmaps a window are not the user's.
class PopupPlacement
{
public:
    // In the coordinates of the monitor that holds the main window.
    void SetDesigned(const QPoint &topLeft) { m_Designed = topLeft; }
    QPoint Designed() const { return m_Designed; }
    const std::optional<QPoint> &UserPlace() const { return m_UserPlace; }

    // Moves a frame of the given size at place onto the area: left or up
    // as far as it reaches past the right or bottom edge, or right or down
    // as far as it starts before the left or top edge. It is never shrunk:
    // one larger than the area starts before it.
    static QPoint KeptOn(const QRect &area, const QSize &size, QPoint place);

    // The program put the frame at topLeft.
    void Applied(const QPoint &topLeft);
    // The frame has moved to topLeft, by the user or not. A move away from
    // where the program put it made by the user is remembered, and so is
    // every move after it until the program puts the frame somewhere again
    // (the last moves of a drag may not look like the user's).
    void Moved(const QPoint &topLeft, bool byUser);
    bool FollowingUser() const { return m_FollowingUser; }

private:
    QPoint m_Designed;
    std::optional<QPoint> m_UserPlace;
    std::optional<QPoint> m_Applied;
    bool m_FollowingUser = false;
};

#endif
