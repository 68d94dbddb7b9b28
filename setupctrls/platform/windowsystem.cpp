// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowsystem.h"

#include "qtwindowsystem.h"

#include <QGuiApplication>

#include <memory>

#if SETUP_HAVE_XCB
#include "x11windowsystem.h"
#endif

namespace {

// Chooses the window system at first use: X11 when Qt runs on xcb and a server connection exists,
// Qt's own answers otherwise.
std::unique_ptr<WindowSystem> Chosen()
{
    Q_ASSERT(qGuiApp);
#if SETUP_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<X11WindowSystem> x11 = X11WindowSystem::Create())
            return x11;
    }
#endif
    return std::make_unique<QtWindowSystem>();
}

} // namespace

WindowSystem &WindowSystem::Instance()
{
    // The static runs Chosen once, so the application object must exist by the first call.
    static const std::unique_ptr<WindowSystem> chosen = Chosen();
    return *chosen;
}
