// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "clientarea.h"

#include "windowframe.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QVariant>

namespace {

const QScrollArea *ScrollerOf(const QWidget *window)
{
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    return mainWindow ? qobject_cast<const QScrollArea *>(mainWindow->centralWidget()) : nullptr;
}

// How far the client area stands inside the frame of the maximized
// window, kept on the window itself, which is all that it concerns.
constexpr char MaximizedInset[] = "ClientArea::MaximizedInset";

const QWidget *ClientOf(const QWidget *window)
{
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    const QWidget *central = mainWindow ? mainWindow->centralWidget() : nullptr;
    return central ? central : window;
}

} // namespace

QWidget *ClientArea::Of(const QWidget *window)
{
    if (const QScrollArea *scroller = ScrollerOf(window))
        return scroller->widget();
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    return mainWindow ? mainWindow->centralWidget() : nullptr;
}

QSize ClientArea::OuterSizeAround(const QWidget *area)
{
    const QWidget *window = area->window();
    const QSize outer = window->frameGeometry().size();
    if (area == window)
        return outer;
    if (const QScrollArea *scroller = ScrollerOf(window); scroller && scroller->widget() == area)
        return outer + (area->size() - scroller->size());
    const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
    return mainWindow && mainWindow->centralWidget() == area ? outer : area->size();
}

QPoint ClientArea::Origin(const QWidget *window)
{
    return ClientOf(window)->mapToGlobal(QPoint(0, 0));
}

namespace {

// How far inside its frame the client area begins: the frame's left and top,
// and the window's own menu bar.
QPoint Inset(QWidget *window, const QMargins &frame)
{
    return QPoint(frame.left(), frame.top()) + ClientOf(window)->mapTo(window, QPoint(0, 0));
}

} // namespace

void ClientArea::LearnMaximized(QWidget *window)
{
    if (!window->isVisible())
        return;
    if (const std::optional<QMargins> frame = WindowFrame::MaximizedMargins(window))
        window->setProperty(MaximizedInset, Inset(window, *frame));
}

QPoint ClientArea::MaximizedOrigin(QWidget *window, const QRect &workArea)
{
    // Maximized, it stands where it stands, whatever the work area says.
    if (window->isVisible()) {
        if (const std::optional<QMargins> frame = WindowFrame::MaximizedMargins(window)) {
            window->setProperty(MaximizedInset, Inset(window, *frame));
            return Origin(window);
        }
    }
    const QVariant known = window->property(MaximizedInset);
    return workArea.topLeft() + (known.isValid() ? known.toPoint() : Inset(window, WindowFrame::Margins(window)));
}
