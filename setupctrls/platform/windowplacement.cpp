// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowplacement.h"

#include <algorithm>

namespace WindowPlacement {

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
    const int centred = (outer - board) / 2;
    return client >= board ? std::min(centred, client - board) : centred;
}

// One direction of keeping a frame on an area; the start edge wins over
// the far one.
int Kept(int start, int extent, int place, int size)
{
    return std::max(start, std::min(place, start + extent - size));
}

} // namespace

QPoint CentredBoard(const QSize &parentOuter, const QSize &parentClient, const QSize &board)
{
    return QPoint(Centred(parentOuter.width(), parentClient.width(), board.width()),
                  Centred(parentOuter.height(), parentClient.height(), board.height()));
}

QPoint PopupDesignedPlace(const BoardPlace &board, const std::optional<QPoint> &panelPlace)
{
    QPoint shift;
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
    const int monitor = MonitorHolding(monitors, frame, std::clamp(fallback, 0, int(monitors.size()) - 1));
    return QRect(KeptOn(monitors[monitor].workArea, frame.size(), frame.topLeft()), frame.size());
}

QRect PopupFrame(const QList<Monitor> &monitors, const MainFormPlace &main, const QPoint &designed,
                 const std::optional<QPoint> &userPlace, const QSize &outerSize)
{
    if (monitors.isEmpty())
        return QRect(userPlace.value_or(designed), outerSize);
    const int mainMonitor = std::clamp(main.monitor, 0, int(monitors.size()) - 1);
    if (userPlace)
        return KeptOnScreens(monitors, mainMonitor, QRect(*userPlace, outerSize));
    const QPoint place = designed + monitors[mainMonitor].geometry.topLeft()
            + (main.clientOrigin - main.maximizedClientOrigin);
    return QRect(KeptOn(monitors[mainMonitor].workArea, outerSize, place), outerSize);
}

QRect CentredOver(const QRect &over, const QSize &size, const QRect &workArea)
{
    const QPoint centred(over.left() + (over.width() - size.width()) / 2,
                         over.top() + (over.height() - size.height()) / 2);
    return QRect(KeptOn(workArea, size, centred), size);
}

} // namespace WindowPlacement
