// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "pointerbuttons.h"

#include <QGuiApplication>

#if SETUP_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#endif

std::optional<bool> &PointerButtons::told()
{
    static std::optional<bool> held;
    return held;
}

bool PointerButtons::AnyHeld()
{
    if (told())
        return *told();
#if SETUP_HAVE_XCB
    // Qt hears nothing of a press on a frame: the manager takes it. The
    // server knows.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_query_pointer_reply_t *pointer =
                screen ? xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr)
                       : nullptr;
        const bool held = pointer
                && (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3));
        std::free(pointer);
        return held;
    }
#endif
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}
