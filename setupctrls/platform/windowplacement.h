// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the program's windows go: the main window when it is restored, the
// board image on it, each popup, and the windows centred over the main
// window. Every answer is worked out here from plain values, so that it
// can be checked without a window; the widgets gather the values, ask and
// apply the answer. Rectangles are outer ones (frame and caption
// included) in screen coordinates, unless said otherwise.
namespace WindowPlacement {

// The main window as laid out: its outer size and place before it is
// aligned to the work area.
inline constexpr QRect MainFormBounds{ 272, 153, 873, 712 };
// The board image as laid out, in the main window's client area; the
// photograph is stretched to its size.
inline constexpr QRect BoardBounds{ 142, 2, 600, 661 };

// A monitor and the part of it that windows may use: not under a taskbar
// or panel.
struct Monitor
{
    QRect geometry;
    QRect workArea;
};

// The main window, aligned to its client, fills the work area of its
// monitor whenever it is not maximized.
QRect RestoredMainForm(const Monitor &monitor);

// Where a board image of the given size goes in its parent's client area:
// centred on the parent's outer size (frame, caption and menu bar
// included), as the board has always been centred on a maximized window.
// Where the client area can hold the board but the centred board would
// reach past its right or bottom edge, the board is moved back inside it,
// so that no row or column of it is hidden.
QPoint CentredBoard(const QSize &parentOuter, const QSize &parentClient, const QSize &board);

// Where the board image stands as it is placed, and where it stood at its
// first paint; a parent that is no board image has no origin.
struct BoardPlace
{
    QRect placed;
    std::optional<QPoint> origin;
};

// A popup's designed place in the main window's client coordinates: where
// its panel was designed, moved as far as the board image has moved since
// its first paint; without a panel, at the board's left edge this far below
// its bottom edge.
inline constexpr int BelowBoard = 38;
QPoint PopupDesignedPlace(const BoardPlace &board, const std::optional<QPoint> &panelPlace);

// Where the main window's client area stands: now, and when the window is
// maximized on its monitor. The designed places were laid out for the
// maximized window at the monitor's origin, so a popup moves by as much as
// the client area stands from where it stands maximized.
struct MainFormPlace
{
    int monitor = 0;
    QPoint clientOrigin;
    QPoint maximizedClientOrigin;
};

// The frame of a popup of the given outer size: at its designed place
// moved with the main window, kept inside the work area of the main
// window's monitor; or, where the user has moved it, at the user's place,
// kept inside the work area of the monitor that holds most of it (the main
// window's where none does).
QRect PopupFrame(const QList<Monitor> &monitors, const MainFormPlace &main, const QPoint &designed,
                 const std::optional<QPoint> &userPlace, const QSize &outerSize);

// A shown window's frame after the screens have changed: moved onto the
// work area of the monitor that holds most of it (or the fallback
// monitor's, where none holds any of it) as far as it reaches off it.
QRect KeptOnScreens(const QList<Monitor> &monitors, int fallback, const QRect &frame);

// A window of the given size centred over another window, kept inside the
// work area.
QRect CentredOver(const QRect &over, const QSize &size, const QRect &workArea);

// The frame at place moved onto the area: left or up as far as it reaches
// past the right or bottom edge, right or down as far as it starts before
// the left or top edge. It is never shrunk: one larger than the area keeps
// its top-left corner, and with it the caption by which the user moves it,
// inside the area.
QPoint KeptOn(const QRect &area, const QSize &size, const QPoint &place);

// The monitor that holds the largest part of the frame, or fallback where
// none holds any of it.
int MonitorHolding(const QList<Monitor> &monitors, const QRect &frame, int fallback);

} // namespace WindowPlacement

#endif
