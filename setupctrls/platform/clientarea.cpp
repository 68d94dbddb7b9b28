// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "clientarea.h"

#include <QMainWindow>
#include <QScrollArea>

namespace {

// Yields a scroll area only when the window is a QMainWindow whose central widget is one; anything
// else gives null.
const QScrollArea *ScrollerOf(const QWidget *window)
{
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    return mainWindow ? qobject_cast<const QScrollArea *>(mainWindow->centralWidget()) : nullptr;
}

} // namespace

QWidget *ClientArea::Of(const QWidget *window)
{
    // Whatever the scroll area holds is returned as it is, even null, with no fallback to the
    // scroll area itself.
    if (const QScrollArea *scroller = ScrollerOf(window))
        return scroller->widget();
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    return mainWindow ? mainWindow->centralWidget() : nullptr;
}
