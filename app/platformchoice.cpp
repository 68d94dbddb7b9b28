// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "platformchoice.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// Opens a connection and closes it at once. The display counts as usable only when the connection
// exists and reports no error.
bool XDisplayOpens(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opens = connection && !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opens;
}

// A compositor listens on a socket in the runtime folder, or at an
// absolute path.
bool WaylandDisplayOpens(const QByteArray &name)
{
    // A relative name is joined to XDG_RUNTIME_DIR: with a runtime folder of /run/user/1000 and a
    // name of wayland-0, the path is /run/user/1000/wayland-0. An absolute name is used as it is.
    QByteArray path = name;
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The address was zeroed, so a path shorter than sun_path stays zero-terminated. A longer one
    // is refused rather than cut short.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // SOCK_CLOEXEC keeps this probe socket from being inherited by any child process.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A successful connect means something is listening at the path. The socket is closed either
    // way.
    const bool opens = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return opens;
}

#endif

} // namespace

// Depends only on its argument, with the display probes passed in as functions, so every case can
// be tested without a real display.
PlatformChoice::Choice PlatformChoice::Choose(const Environment &environment)
{
    const QByteArray &platform = environment.qtPlatform;
    const bool anyPlatform = platform.isEmpty();
    // Only X11 is checked when asked for by name: the other platforms say
    // themselves what is wrong and end without a core file.
    const bool x11Asked = platform == "xcb" || platform.startsWith("xcb:");
    // Any other named platform gets an empty Choice, which keeps the user's setting and reports no
    // problem.
    if (!anyPlatform && !x11Asked)
        return {};

    if (!environment.display.isEmpty()) {
        // When X11 was asked for, the user's value is kept, since it may carry options after
        // "xcb:"; only when nothing was asked is "xcb" set.
        if (environment.xDisplayOpens(environment.display))
            return { anyPlatform ? QByteArray("xcb") : QByteArray(), QString() };
        // A failed X display falls through to Wayland only when nothing was asked for and
        // WAYLAND_DISPLAY is set.
        if (x11Asked || environment.waylandDisplay.isEmpty())
            return { {},
                     QStringLiteral("cannot open the X display \"%1\" named by DISPLAY: start the program "
                                    "from a desktop session, or set DISPLAY to a running X server")
                             .arg(QString::fromLocal8Bit(environment.display)) };
    }
    // Reaching here with X11 asked for means DISPLAY is empty, because a set DISPLAY has already
    // returned above.
    if (x11Asked)
        return { {},
                 QStringLiteral("QT_QPA_PLATFORM asks for X11, but DISPLAY is not set: start the program "
                                "from a desktop session, or set DISPLAY to a running X server") };

    // Reached only when QT_QPA_PLATFORM is empty.
    if (!environment.waylandDisplay.isEmpty()) {
        if (environment.waylandDisplayOpens(environment.waylandDisplay))
            return { QByteArray("wayland"), QString() };
        return { {},
                 QStringLiteral("cannot open the Wayland display \"%1\" named by WAYLAND_DISPLAY: start the "
                                "program from a desktop session, or set WAYLAND_DISPLAY to a running "
                                "compositor")
                         .arg(QString::fromLocal8Bit(environment.waylandDisplay)) };
    }
    return { {},
             QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start the program from "
                            "a desktop session") };
}

// The display checks run only on Unix systems other than macOS; everywhere else this always
// returns true.
bool PlatformChoice::Apply(const char *programPath)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const Choice choice = Choose({ qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                   XDisplayOpens, WaylandDisplayOpens });
    if (!choice.problem.isEmpty()) {
        // Named as it was started, whatever it was installed as.
        const char *slash = programPath ? std::strrchr(programPath, '/') : nullptr;
        // Uses the last part of argv[0], or a fixed name when there is no argv[0].
        const char *name = slash ? slash + 1 : programPath ? programPath : "Settings";
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(choice.problem));
        return false;
    }
    // Qt reads QT_QPA_PLATFORM when the application object is created, which is why main calls
    // Apply before it creates one.
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
#endif
    Q_UNUSED(programPath);
    return true;
}
