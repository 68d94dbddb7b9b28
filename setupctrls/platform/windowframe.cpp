// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowframe.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

#if SETUP_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// What Qt knows: the platform window's frame, or while the window is hidden
// the frame it had when it was last shown.
QMargins QtMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// What is known of the frames round windows, in device pixels as managers
// tell them. A window's frame is told only once its manager frames it, and
// a window closed and shown again has a new native window, which its
// manager has not framed yet: the window shown again, or the next one of
// its kind, is then placed by the last frame seen round it, or round one of
// its kind, right from the start.
struct KnownFrame
{
    QPointer<const QWidget> window;
    // What the manager last said of the window's native window of this id,
    // which may since have given way to a new one.
    WId nativeWindow = 0;
    std::optional<QMargins> announced;
    // The last frame seen round the window, whichever native window it had.
    std::optional<QMargins> seen;
};

struct KnownFrames
{
    QHash<const QWidget *, KnownFrame> byWindow;
    QHash<int, QMargins> byKind;
};

KnownFrames &Known()
{
    static KnownFrames known;
    return known;
}

int KindOf(const QWidget *window)
{
    return int(window->windowType());
}

const KnownFrame *KnownFrameOf(const QWidget *window)
{
    const KnownFrames &known = Known();
    // A window that has gone may have left its address to a new one.
    if (const auto own = known.byWindow.constFind(window); own != known.byWindow.cend() && own->window == window)
        return &*own;
    return nullptr;
}

// A hidden window's extents say nothing when they say no frame at all:
// some managers set that when they let a window go.
bool Telling(const QWidget *window, const QMargins &extents)
{
    return window->isVisible() || !extents.isNull();
}

// What the manager says now of the frame round the window's present native
// window, or that it says nothing.
void Record(const QWidget *window, const std::optional<QMargins> &extents)
{
    KnownFrames &known = Known();
    KnownFrame &own = known.byWindow[window];
    if (own.window != window) {
        own = KnownFrame();
        own.window = window;
    }
    own.nativeWindow = window->internalWinId();
    own.announced = extents;
    if (extents && Telling(window, *extents)) {
        own.seen = extents;
        known.byKind.insert(KindOf(window), *extents);
    }
}

std::optional<QMargins> KnownExtents(const QWidget *window)
{
    if (const KnownFrame *own = KnownFrameOf(window)) {
        if (own->announced && own->nativeWindow == window->internalWinId() && Telling(window, *own->announced))
            return own->announced;
        if (own->seen)
            return own->seen;
    }
    const KnownFrames &known = Known();
    if (const auto kind = known.byKind.constFind(KindOf(window)); kind != known.byKind.cend())
        return *kind;
    return std::nullopt;
}

// Managers speak in device pixels; widgets in logical ones.
QMargins Logical(const QMargins &device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

#if SETUP_HAVE_XCB

xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Atoms
{
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t supportingCheck = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t maximizedVert = XCB_ATOM_NONE;
    xcb_atom_t maximizedHorz = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

// All asked for before any answer is awaited, so that the server is waited
// for once and not once a name: the first need of them comes while the
// window manager keeps the server busy mapping the main window.
Atoms InternAtoms(xcb_connection_t *connection)
{
    Atoms atoms;
    const std::pair<xcb_atom_t *, const char *> names[] = {
        { &atoms.frameExtents, "_NET_FRAME_EXTENTS" },
        { &atoms.requestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS" },
        { &atoms.supported, "_NET_SUPPORTED" },
        { &atoms.supportingCheck, "_NET_SUPPORTING_WM_CHECK" },
        { &atoms.state, "_NET_WM_STATE" },
        { &atoms.maximizedVert, "_NET_WM_STATE_MAXIMIZED_VERT" },
        { &atoms.maximizedHorz, "_NET_WM_STATE_MAXIMIZED_HORZ" },
        { &atoms.skipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR" },
        { &atoms.skipPager, "_NET_WM_STATE_SKIP_PAGER" },
    };
    std::vector<xcb_intern_atom_cookie_t> asked;
    for (const auto &[atom, name] : names)
        asked.push_back(xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name));
    for (size_t i = 0; i < asked.size(); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, asked[i], nullptr);
        if (reply)
            *names[i].first = reply->atom;
        std::free(reply);
    }
    return atoms;
}

const Atoms &AtomsOf(xcb_connection_t *connection)
{
    static const Atoms atoms = InternAtoms(connection);
    return atoms;
}

xcb_window_t RootOf(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, quint32 longs)
{
    return xcb_get_property(connection, 0, window, property, type, 0, longs);
}

// The CARDINAL, WINDOW or ATOM values of a property asked for, as many as
// it holds.
std::vector<quint32> PropertyValues(xcb_connection_t *connection, xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    std::vector<quint32> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, asked, nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<quint32> Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                              xcb_atom_t type, quint32 longs)
{
    return PropertyValues(connection, AskProperty(connection, window, property, type, longs), type);
}

xcb_get_property_cookie_t AskExtents(xcb_connection_t *connection, xcb_window_t window)
{
    return AskProperty(connection, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL, 4);
}

// What the manager announces for the frame round a native window, if
// anything.
std::optional<QMargins> ExtentsAnswer(xcb_connection_t *connection, xcb_get_property_cookie_t asked)
{
    const std::vector<quint32> extents = PropertyValues(connection, asked, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins{ int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]) };
}

std::optional<QMargins> ReadExtents(xcb_connection_t *connection, xcb_window_t window)
{
    return ExtentsAnswer(connection, AskExtents(connection, window));
}

xcb_get_property_cookie_t AskState(xcb_connection_t *connection, xcb_window_t window)
{
    return AskProperty(connection, window, AtomsOf(connection).state, XCB_ATOM_ATOM, 32);
}

bool MaximizedAnswer(xcb_connection_t *connection, xcb_get_property_cookie_t asked)
{
    const Atoms &atoms = AtomsOf(connection);
    bool vertical = false;
    bool horizontal = false;
    for (quint32 atom : PropertyValues(connection, asked, XCB_ATOM_ATOM)) {
        vertical = vertical || atom == atoms.maximizedVert;
        horizontal = horizontal || atom == atoms.maximizedHorz;
    }
    return vertical && horizontal;
}

// Managers that answer the request say so in _NET_SUPPORTED; asking one
// that does not would only wait for nothing.
bool ManagerAnswersRequests(xcb_connection_t *connection)
{
    const Atoms &atoms = AtomsOf(connection);
    const xcb_window_t root = RootOf(connection);
    if (Property(connection, root, atoms.supportingCheck, XCB_ATOM_WINDOW, 1).empty())
        return false;
    for (quint32 atom : Property(connection, root, atoms.supported, XCB_ATOM_ATOM, 4096)) {
        if (atom == atoms.requestFrameExtents)
            return true;
    }
    return false;
}

void RequestExtents(xcb_connection_t *connection, const QWidget *window)
{
    if (!ManagerAnswersRequests(connection))
        return;
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = AtomsOf(connection).requestFrameExtents;
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

// The manager announces a frame by setting a property on the client
// window, which Qt listens to anyway; the watched windows hear of it.
class ExtentsListener : public QAbstractNativeEventFilter
{
public:
    static ExtentsListener &Instance()
    {
        static ExtentsListener listener;
        return listener;
    }

    void Watch(xcb_connection_t *connection, xcb_window_t window)
    {
        if (!m_Installed) {
            m_Connection = connection;
            m_FrameExtents = AtomsOf(connection).frameExtents;
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_Installed = true;
        }
        m_Watched.insert(window);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->atom != m_FrameExtents || notify->state != XCB_PROPERTY_NEW_VALUE
            || !m_Watched.contains(notify->window))
            return false;
        if (QWidget *window = QWidget::find(WId(notify->window)))
            WindowFrame::Announce(window, ReadExtents(m_Connection, notify->window));
        else
            m_Watched.remove(notify->window);
        return false;
    }

private:
    bool m_Installed = false;
    xcb_connection_t *m_Connection = nullptr;
    xcb_atom_t m_FrameExtents = XCB_ATOM_NONE;
    QSet<xcb_window_t> m_Watched;
};

QRect Logical(const QRect &device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toRect();
}

#endif

} // namespace

const QEvent::Type WindowFrame::ExtentsChange = QEvent::Type(QEvent::registerEventType());

namespace {

QMargins KnownMargins(const QWidget *window)
{
    if (std::optional<QMargins> known = KnownExtents(window))
        return Logical(*known, window->devicePixelRatioF());
    return QtMargins(window);
}

// Gives the window's client area this rectangle. Where the widget's own
// size is already that, Qt sends the manager a move alone, which carries
// the native window's size as the manager last reported it; a report that
// crossed a resize on its way (openbox restoring a window tells its own
// restored size once more, after the window was asked for another) makes
// that move undo the resize. The native window is then asked for the
// whole rectangle.
void SetClientGeometry(QWidget *window, const QRect &client)
{
    window->setGeometry(client);
#if SETUP_HAVE_XCB
    QWindow *handle = window->windowHandle();
    if (Connection() && handle && window->isVisible() && handle->geometry() != window->geometry())
        handle->setGeometry(window->geometry());
#endif
}

} // namespace

QMargins WindowFrame::Margins(QWidget *window)
{
#if SETUP_HAVE_XCB
    // The server's word is the latest: the manager's announcement may be on
    // its way still.
    if (xcb_connection_t *connection = Connection())
        Record(window, ReadExtents(connection, xcb_window_t(window->winId())));
#endif
    return KnownMargins(window);
}

void WindowFrame::Announce(QWidget *window, const std::optional<QMargins> &extents)
{
    Record(window, extents);
    QCoreApplication::postEvent(window, new QEvent(ExtentsChange));
}

void WindowFrame::Watch(QWidget *window)
{
#if SETUP_HAVE_XCB
    if (xcb_connection_t *connection = Connection()) {
        ExtentsListener::Instance().Watch(connection, xcb_window_t(window->winId()));
        // A window shown again has the frame it had; asked about its new
        // native window before it has the properties that decide its
        // decoration, a manager may answer that it has none.
        const KnownFrame *own = KnownFrameOf(window);
        if (!own || !own->seen)
            RequestExtents(connection, window);
        return;
    }
#endif
#ifdef Q_OS_WIN
    // Windows knows a window's frame from its style once the native window
    // exists; made before the first show, the window is placed by its frame
    // that first time too, and not by its client area alone.
    window->winId();
#else
    Q_UNUSED(window);
#endif
}

std::optional<QMargins> WindowFrame::MaximizedMargins(QWidget *window)
{
#if SETUP_HAVE_XCB
    xcb_connection_t *connection = Connection();
    if (connection && window->internalWinId() && window->isVisible()) {
        const auto id = xcb_window_t(window->internalWinId());
        // Both asked before either answer is awaited: one wait for the
        // server, which is busiest just as a window is maximized.
        const xcb_get_property_cookie_t state = AskState(connection, id);
        const xcb_get_property_cookie_t extents = AskExtents(connection, id);
        if (!MaximizedAnswer(connection, state)) {
            // Only a maximized window's frame is wanted here: a window on
            // its way out of that state may have one that is passing.
            xcb_discard_reply(connection, extents.sequence);
            return std::nullopt;
        }
        Record(window, ExtentsAnswer(connection, extents));
        return KnownMargins(window);
    }
#endif
    return window->isMaximized() ? std::optional(KnownMargins(window)) : std::nullopt;
}

QRect WindowFrame::OuterGeometry(QWidget *window)
{
#if SETUP_HAVE_XCB
    xcb_connection_t *connection = Connection();
    if (connection && window->isVisible()) {
        const auto id = xcb_window_t(window->winId());
        xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, RootOf(connection), 0, 0), nullptr);
        xcb_get_geometry_reply_t *size =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        std::optional<QRect> client;
        if (place && size)
            client = QRect(place->dst_x, place->dst_y, size->width, size->height);
        std::free(place);
        std::free(size);
        if (client) {
            const std::optional<QMargins> extents = ReadExtents(connection, id);
            Record(window, extents);
            return Logical(client->marginsAdded(extents.value_or(QMargins())), window->devicePixelRatioF());
        }
    }
#endif
    return window->frameGeometry();
}

void WindowFrame::PlaceOuter(QWidget *window, const QPoint &topLeft)
{
    const QMargins margins = Margins(window);
    // A window's geometry is its client area, whose place the manager keeps
    // as asked; its frame then goes round it.
    SetClientGeometry(window, QRect(topLeft + QPoint(margins.left(), margins.top()), window->size()));
}

void WindowFrame::KeepOffTaskbar(QWidget *window)
{
#if SETUP_HAVE_XCB
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const Atoms &atoms = AtomsOf(connection);
    const auto id = xcb_window_t(window->winId());
    if (!window->isVisible()) {
        // The manager reads the states it is to start with from the window
        // as it maps it; Qt adds its own to these as it shows the window
        // and keeps the rest.
        std::vector<quint32> states = Property(connection, id, atoms.state, XCB_ATOM_ATOM, 32);
        for (const xcb_atom_t skip : { atoms.skipTaskbar, atoms.skipPager }) {
            if (std::find(states.begin(), states.end(), skip) == states.end())
                states.push_back(skip);
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
    } else {
        // A manager that lets a window go may clear its states after it
        // has been mapped again, when the two follow closely; told once it
        // has the window, it keeps them.
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atoms.state;
        request.data.data32[0] = 1; // add
        request.data.data32[1] = atoms.skipTaskbar;
        request.data.data32[2] = atoms.skipPager;
        request.data.data32[3] = 1; // asked by an application
        xcb_send_event(connection, 0, RootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&request));
    }
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void WindowFrame::SetOuterGeometry(QWidget *window, const QRect &outer)
{
    const QMargins margins = window->internalWinId() ? Margins(window) : QtMargins(window);
    SetClientGeometry(window, outer.marginsRemoved(margins));
}
