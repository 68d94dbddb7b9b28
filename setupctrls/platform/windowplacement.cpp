// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowplacement.h"

#include <algorithm>

namespace WindowPlacement {

// Places windows from plain values and shares no state between calls. Monitors come in with work
// areas from WorkAreaOf: a published per-monitor area whose centre lies on the monitor wins,
// clipped to it. Otherwise the published desktop area is clipped to the monitor and to the
// platform's area. MainMonitor picks the main window's monitor by a clamped index, and Learnt
// records the maximized inset that MaximizedClientOrigin later reads. PopupFrame joins these with
// ContentOrigin and KeptOn.
QRect WorkAreaOf(const QRect &geometry, const QRect &platformWorkArea, const PublishedWorkAreas &published)
{
    for (const QRect &own : published.monitors) {
        if (geometry.contains(own.center()))
            return own.intersected(geometry);
    }
    if (published.desktop) {
        // A desktop area spanning x 0..3839 on a monitor at x 1920..3839 leaves that monitor's
        // part; an empty result falls through to the platform's area.
        const QRect onMonitor = published.desktop->intersected(geometry);
        if (!onMonitor.isEmpty())
            return onMonitor.intersected(platformWorkArea.isEmpty() ? geometry : platformWorkArea);
    }
    return platformWorkArea;
}

QRect RestoredMainForm(const Monitor &monitor)
{
    return monitor.workArea;
}

namespace {

// One direction of the centring. Integer division truncates toward zero,
// so a parent smaller than the board gives a negative place, as it always
// has; only a client area that holds the board keeps it inside.
int Centred(int outer, int client, int board)
{
    // For outer 900 and board 600, centred is 150. A client of 880 keeps 150, since min(150, 280)
    // is 150; a client of 700 gives min(150, 100), which is 100.
    const int centred = (outer - board) / 2;
    return client >= board ? std::min(centred, client - board) : centred;
}

// One direction of keeping a frame on an area; the start edge wins over
// the far one.
int Kept(int start, int extent, int place, int size)
{
    // Area start 0, extent 1920: a 400-wide frame at 1800 gives 1520. A 2000-wide one gives -80
    // from min, and then max returns 0.
    return std::max(start, std::min(place, start + extent - size));
}

} // namespace

QPoint CentredBoard(const QSize &parentOuter, const QSize &parentClient, const QSize &board)
{
    return QPoint(Centred(parentOuter.width(), parentClient.width(), board.width()),
                  Centred(parentOuter.height(), parentClient.height(), board.height()));
}

QSize OuterSizeAround(const QSize &windowOuter, const QSize &content, const QSize &inView)
{
    return windowOuter + (content - inView);
}

QPoint CentredBoard(const MainFormState &main, const QSize &board)
{
    return CentredBoard(OuterSizeAround(main.frame.size(), main.content, main.inView), main.content, board);
}

QPoint PopupDesignedPlace(const BoardPlace &board, const std::optional<QPoint> &panelPlace)
{
    QPoint shift;
    // With a panel, the result is placed minus origin plus panel place. Without a panel, the
    // origin's shift is overwritten by the next branch.
    if (board.origin)
        shift = *board.origin - panelPlace.value_or(QPoint());
    if (!panelPlace)
        shift = QPoint(0, -(board.placed.height() + BelowBoard));
    return board.placed.topLeft() - shift;
}

QPoint KeptOn(const QRect &area, const QSize &size, const QPoint &place)
{
    return QPoint(Kept(area.x(), area.width(), place.x(), size.width()),
                  Kept(area.y(), area.height(), place.y(), size.height()));
}

int MonitorHolding(const QList<Monitor> &monitors, const QRect &frame, int fallback)
{
    int holding = fallback;
    // Starting at zero means only a positive overlap replaces fallback. Ties keep the earlier
    // monitor, since only a strictly larger share wins.
    qint64 largestShare = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect shared = monitors[i].geometry.intersected(frame);
        const qint64 share = qint64(shared.width()) * shared.height();
        if (share > largestShare) {
            largestShare = share;
            holding = i;
        }
    }
    return holding;
}

QRect KeptOnScreens(const QList<Monitor> &monitors, int fallback, const QRect &frame)
{
    if (monitors.isEmpty())
        return frame;
    // The list is not empty here, so the clamp turns any fallback into a valid index.
    const int monitor = MonitorHolding(monitors, frame, std::clamp(fallback, 0, int(monitors.size()) - 1));
    return QRect(KeptOn(monitors[monitor].workArea, frame.size(), frame.topLeft()), frame.size());
}

bool MonitorStays(const QList<Monitor> &monitors, const QRect &geometry)
{
    return std::any_of(monitors.begin(), monitors.end(),
                       [&geometry](const Monitor &monitor) { return monitor.geometry == geometry; });
}

Monitor MainMonitor(const PlacementState &state)
{
    if (state.monitors.isEmpty())
        return {};
    // The clamp keeps an index left over from an older monitor list in range.
    return state.monitors[std::clamp(state.main.monitor, 0, int(state.monitors.size()) - 1)];
}

QPoint ContentOrigin(const MainFormState &main)
{
    // Scrolled down by 100, the content begins 100 above the client area's top.
    return main.frame.topLeft() + main.clientInset - main.scroll;
}

QPoint MaximizedClientOrigin(const PlacementState &state)
{
    return MainMonitor(state).workArea.topLeft() + state.main.maximizedInset.value_or(state.main.clientInset);
}

MainFormState Learnt(const QList<Monitor> &monitors, MainFormState main)
{
    // When not maximized, minimized, or without monitors, the earlier maximizedInset is kept as it
    // was.
    if (main.maximized && !main.minimized && !monitors.isEmpty())
        main.maximizedInset = main.frame.topLeft() + main.clientInset
                - MainMonitor({ monitors, main }).workArea.topLeft();
    return main;
}

UserPlace UserPlaceOf(const QList<Monitor> &monitors, const QRect &frame)
{
    const int monitor = MonitorHolding(monitors, frame, -1);
    // With no monitor overlapping, fallback -1 makes the offset the absolute top-left corner.
    return { monitor < 0 ? frame.topLeft() : frame.topLeft() - monitors[monitor].geometry.topLeft() };
}

bool PopupMovedByUser(const MoveCircumstances &circumstances)
{
    return circumstances.pointerButtonHeld || circumstances.keyboardHeldElsewhere || circumstances.pointerOnFrame;
}

bool MainFormChangedByUser(bool restored, const MoveCircumstances &circumstances)
{
    return restored && (circumstances.pointerButtonHeld || circumstances.keyboardHeldElsewhere);
}

QRect PopupFrame(const PlacementState &state, const QPoint &designed, const std::optional<UserPlace> &userPlace,
                 const QSize &outerSize)
{
    const Monitor monitor = MainMonitor(state);
    // Main window maximized and unscrolled: ContentOrigin equals MaximizedClientOrigin, so the
    // popup sits at designed plus the monitor origin.
    const QPoint place = userPlace
            ? monitor.geometry.topLeft() + userPlace->offset
            : designed + monitor.geometry.topLeft() + (ContentOrigin(state.main) - MaximizedClientOrigin(state));
    // MainMonitor is empty then, so there is no work area to keep the frame on.
    if (state.monitors.isEmpty())
        return QRect(place, outerSize);
    return QRect(KeptOn(monitor.workArea, outerSize, place), outerSize);
}

QRect CentredOver(const QRect &over, const QSize &size, const QRect &workArea)
{
    // A window wider than over gets a negative half and starts left of it before KeptOn moves it.
    const QPoint centred(over.left() + (over.width() - size.width()) / 2,
                         over.top() + (over.height() - size.height()) / 2);
    return QRect(KeptOn(workArea, size, centred), size);
}

} // namespace WindowPlacement
