// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "keyboardgrab.h"

#include <QGuiApplication>

#if SETUP_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#endif

std::optional<bool> &KeyboardGrab::told()
{
    static std::optional<bool> held;
    return held;
}

bool KeyboardGrab::HeldElsewhere()
{
    if (told())
        return *told();
#if SETUP_HAVE_XCB
    // The server tells no one who holds the keyboard; asking for it tells.
    // Got, it is given back at once: the focus goes and comes back at once,
    // and Qt waits that long before it takes a window to be inactive.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen)
            return false;
        xcb_grab_keyboard_reply_t *grab = xcb_grab_keyboard_reply(
                connection,
                xcb_grab_keyboard(connection, 0, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                  XCB_GRAB_MODE_ASYNC),
                nullptr);
        const bool elsewhere = grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
        if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) {
            xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
            xcb_flush(connection);
        }
        std::free(grab);
        return elsewhere;
    }
#endif
    return false;
}
