// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowframe.h"

#include "framecache.h"
#include "windowsystem.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

// What Qt knows: the platform window's frame, or while the window is hidden
// the frame it had when it was last shown.
QMargins QtMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Managers speak in device pixels; widgets in logical ones.
QMargins Logical(const QMargins &device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

QMargins KnownMargins(const QWidget *window)
{
    if (std::optional<QMargins> known = FrameCache::Instance().Extents(window))
        return Logical(*known, window->devicePixelRatioF());
    return QtMargins(window);
}

} // namespace

const QEvent::Type WindowFrame::ExtentsChange = QEvent::Type(QEvent::registerEventType());

QMargins WindowFrame::Margins(QWidget *window)
{
    WindowSystem::Instance().ReadFrame(window);
    return KnownMargins(window);
}

void WindowFrame::Announce(QWidget *window, const std::optional<QMargins> &extents)
{
    FrameCache::Instance().Record(window, extents);
    QCoreApplication::postEvent(window, new QEvent(ExtentsChange));
}

void WindowFrame::Watch(QWidget *window)
{
    WindowSystem::Instance().WatchFrame(window);
}

std::optional<QMargins> WindowFrame::MaximizedMargins(QWidget *window)
{
    if (!WindowSystem::Instance().Maximized(window))
        return std::nullopt;
    return KnownMargins(window);
}

QRect WindowFrame::OuterGeometry(QWidget *window)
{
    return WindowSystem::Instance().OuterGeometry(window);
}

void WindowFrame::PlaceOuter(QWidget *window, const QPoint &topLeft)
{
    const QMargins margins = Margins(window);
    // A window's geometry is its client area, whose place the manager keeps
    // as asked; its frame then goes round it.
    WindowSystem::Instance().SetClientGeometry(
            window, QRect(topLeft + QPoint(margins.left(), margins.top()), window->size()));
}

void WindowFrame::KeepOffTaskbar(QWidget *window)
{
    WindowSystem::Instance().KeepOffTaskbar(window);
}

void WindowFrame::SetOuterGeometry(QWidget *window, const QRect &outer)
{
    const QMargins margins = window->internalWinId() ? Margins(window) : QtMargins(window);
    WindowSystem::Instance().SetClientGeometry(window, outer.marginsRemoved(margins));
}
