// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// A window manager that is no manager, for the tests: it announces on the
// root window that it answers requests for frame extents, and then answers
// nothing, manages nothing and sets no frame extents at all. It runs until
// it is killed or its server goes.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "silentmanager: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    // The check window names itself, as a manager's does.
    const xcb_window_t check = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, check, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t supportingCheck = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    for (xcb_window_t window : { screen->root, check })
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, supportingCheck, XCB_ATOM_WINDOW, 32, 1,
                            &check);
    const xcb_atom_t supported[] = { Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                                     Atom(connection, "_NET_FRAME_EXTENTS") };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, Atom(connection, "_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, 2, supported);
    xcb_flush(connection);

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
