// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FRAMECACHE_H
#define FRAMECACHE_H

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <optional>

// What is known of the frames round windows, in device pixels as managers
// tell them, whichever window system told it. A window's frame is told only
// once its manager frames it, and a window closed and shown again has a new
// native window, which its manager has not framed yet: the window shown
// again, or the next one of its kind, is then placed by the last frame seen
// round it, or round one of its kind, right from the start.
class FrameCache
{
public:
    static FrameCache &Instance();

    // What the manager says now of the frame round the window's present
    // native window, or that it says nothing.
    void Record(const QWidget *window, const std::optional<QMargins> &extents);

    // The frame of the window's present native window, else the last one
    // seen round the window, else round the last of its kind; nullopt where
    // none is known.
    std::optional<QMargins> Extents(const QWidget *window) const;

    // Whether a frame has been seen round the window, whichever native
    // window it had.
    bool Seen(const QWidget *window) const;

private:
    struct Known
    {
        QPointer<const QWidget> window;
        // What the manager last said of the window's native window of this
        // id, which may since have given way to a new one.
        WId nativeWindow = 0;
        std::optional<QMargins> announced;
        // The last frame seen round the window, whichever native window it
        // had.
        std::optional<QMargins> seen;
    };

    FrameCache() = default;
    const Known *Of(const QWidget *window) const;

    QHash<const QWidget *, Known> m_ByWindow;
    QHash<int, QMargins> m_ByKind;
};

#endif
