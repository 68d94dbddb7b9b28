// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "framecache.h"

namespace {

int KindOf(const QWidget *window)
{
    return int(window->windowType());
}

// A hidden window's extents say nothing when they say no frame at all:
// some managers set that when they let a window go.
bool Telling(const QWidget *window, const QMargins &extents)
{
    return window->isVisible() || !extents.isNull();
}

} // namespace

FrameCache &FrameCache::Instance()
{
    static FrameCache cache;
    return cache;
}

const FrameCache::Known *FrameCache::Of(const QWidget *window) const
{
    // A window that has gone may have left its address to a new one.
    if (const auto own = m_ByWindow.constFind(window); own != m_ByWindow.cend() && own->window == window)
        return &*own;
    return nullptr;
}

void FrameCache::Record(const QWidget *window, const std::optional<QMargins> &extents)
{
    Known &own = m_ByWindow[window];
    if (own.window != window) {
        own = Known();
        own.window = window;
    }
    own.nativeWindow = window->internalWinId();
    own.announced = extents;
    if (extents && Telling(window, *extents)) {
        own.seen = extents;
        m_ByKind.insert(KindOf(window), *extents);
    }
}

std::optional<QMargins> FrameCache::Extents(const QWidget *window) const
{
    if (const Known *own = Of(window)) {
        if (own->announced && own->nativeWindow == window->internalWinId() && Telling(window, *own->announced))
            return own->announced;
        if (own->seen)
            return own->seen;
    }
    if (const auto kind = m_ByKind.constFind(KindOf(window)); kind != m_ByKind.cend())
        return *kind;
    return std::nullopt;
}

bool FrameCache::Seen(const QWidget *window) const
{
    const Known *own = Of(window);
    return own && own->seen;
}
