// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "qtwindowsystem.h"

#include <QGuiApplication>
#include <QWidget>

void QtWindowSystem::ReadFrame(QWidget *window)
{
    // Qt's frame is asked for wherever no manager's word is known.
    Q_UNUSED(window);
}

void QtWindowSystem::WatchFrame(QWidget *window)
{
#ifdef Q_OS_WIN
    // Windows knows a window's frame from its style once the native window
    // exists; made before the first show, the window is placed by its frame
    // that first time too, and not by its client area alone.
    window->winId();
#else
    Q_UNUSED(window);
#endif
}

bool QtWindowSystem::Maximized(QWidget *window)
{
    return window->isMaximized();
}

QRect QtWindowSystem::OuterGeometry(QWidget *window)
{
    return window->frameGeometry();
}

void QtWindowSystem::SetClientGeometry(QWidget *window, const QRect &client)
{
    window->setGeometry(client);
}

void QtWindowSystem::KeepOffTaskbar(QWidget *window)
{
    // Qt has no word for it; on Windows a tool window has no taskbar entry
    // anyway.
    Q_UNUSED(window);
}

bool QtWindowSystem::KeyboardHeldElsewhere()
{
    return false;
}

bool QtWindowSystem::PointerButtonHeld()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// Qt's available geometry is the platform's own word on each monitor.
WindowPlacement::PublishedWorkAreas QtWindowSystem::PublishedWorkAreas()
{
    return {};
}
