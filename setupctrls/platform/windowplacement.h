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

    bool operator==(const Monitor &) const = default;
};

// What a window manager publishes of where windows may go: a work area
// for each monitor, or one for the whole desktop, or nothing.
struct PublishedWorkAreas
{
    QList<QRect> monitors;
    std::optional<QRect> desktop;

    bool operator==(const PublishedWorkAreas &) const = default;
};

// A monitor's work area: the one published for it; or the desktop's, where
// only that is published, on the monitor; or, where nothing is, what the
// platform says.
QRect WorkAreaOf(const QRect &geometry, const QRect &platformWorkArea, const PublishedWorkAreas &published);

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

// The window's outer size as content that scrolls inside it sees it: the
// frame, menu bar and scroll bars go round all of the content, not only
// the part in view.
QSize OuterSizeAround(const QSize &windowOuter, const QSize &content, const QSize &inView);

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

// The main window as the windows placed over it see it.
struct MainFormState
{
    // Where it is in the list of monitors: the one that holds most of it.
    int monitor = 0;
    bool maximized = false;
    bool minimized = false;
    // Its frame on the screen.
    QRect frame;
    // How far inside the frame its client area begins (the frame's left
    // and top and the menu bar), and how far its content is scrolled.
    QPoint clientInset;
    QPoint scroll;
    // The size of its content, which the board is centred in, and of the
    // part of the client area that shows it: content larger than that
    // scrolls.
    QSize content;
    QSize inView;
    // How far inside its monitor's work area the client area began when
    // the window was last seen maximized. A manager may draw a maximized
    // window's frame partly beyond the screen, so this is learnt, not
    // worked out from the frame.
    std::optional<QPoint> maximizedInset;

    bool operator==(const MainFormState &) const = default;
};

// Everything that the place of a window over the main window is worked
// out from, as it is now.
struct PlacementState
{
    QList<Monitor> monitors;
    MainFormState main;

    bool operator==(const PlacementState &) const = default;
};

// Where a board image of the given size goes in the main window's
// content: centred on the window's outer size as the content sees it.
QPoint CentredBoard(const MainFormState &main, const QSize &board);

// The main window's monitor; an empty one where there is none.
Monitor MainMonitor(const PlacementState &state);

// Where the main window's content, the board's coordinates, begins on the
// screen now: scrolled, it begins above or left of the client area.
QPoint ContentOrigin(const MainFormState &main);

// Where the client area begins when the window is maximized on its
// monitor: as far inside the work area as it was when last seen
// maximized, or until then as far as it stands inside its frame now.
QPoint MaximizedClientOrigin(const PlacementState &state);

// The state with what a maximized main window shows of itself learnt.
MainFormState Learnt(const QList<Monitor> &monitors, MainFormState main);

// A place the user chose for a popup by moving it: its frame's top-left
// corner as far from the top-left corner of the monitor it was moved on.
struct UserPlace
{
    QPoint offset;

    bool operator==(const UserPlace &) const = default;
};

// The place a user has just moved a frame to, on the monitor that holds
// most of it.
UserPlace UserPlaceOf(const QList<Monitor> &monitors, const QRect &frame);

// What a window's move came with, to tell the user's moves from the
// manager's own as it maps, frames, maximizes, restores or unmaps it.
struct MoveCircumstances
{
    bool pointerButtonHeld = false;
    // The manager holds the keyboard, as it does while the user moves or
    // sizes a window from its window menu.
    bool keyboardHeldElsewhere = false;
    // The pointer rests on the window's frame, off its client area.
    bool pointerOnFrame = false;
};

// A popup is moved by the user by a drag or from the keyboard. Some
// managers tell a popup where a drag took it only once the button is let
// go; the pointer is then still on its frame, where the drag ended.
bool PopupMovedByUser(const MoveCircumstances &circumstances);

// The main window is moved or resized by the user only while it is
// restored, and not from its frame alone: the manager moves it by itself
// as the user presses the frame's restore button.
bool MainFormChangedByUser(bool restored, const MoveCircumstances &circumstances);

// The frame of a popup of the given outer size, always on the main
// window's monitor and inside its work area: at its designed place, moved
// as far as the main window's content stands from where it stands on the
// maximized, unscrolled window at the monitor's origin; or, where the user
// has moved it, as far from the monitor's corner as from the corner of the
// monitor it was moved on.
QRect PopupFrame(const PlacementState &state, const QPoint &designed, const std::optional<UserPlace> &userPlace,
                 const QSize &outerSize);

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

// Whether the monitor of that geometry is still there, as it was.
bool MonitorStays(const QList<Monitor> &monitors, const QRect &geometry);

} // namespace WindowPlacement

#endif
