// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "x11windowsystem.h"

#include "framecache.h"
#include "screenwatch.h"
#include "windowframe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <iterator>

#include <cstdlib>
#include <cstring>

namespace {

QRect Logical(const QRect &device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toRect();
}

} // namespace

std::unique_ptr<X11WindowSystem> X11WindowSystem::Create()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(connection));
}

namespace {

// The atoms' names, in the order the cookies are kept.
constexpr const char *AtomNames[] = {
    "_NET_FRAME_EXTENTS",           "_NET_REQUEST_FRAME_EXTENTS",   "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",     "_NET_WM_STATE",                "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_SKIP_TASKBAR",   "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WORKAREA",                "_NET_CURRENT_DESKTOP",
};

} // namespace

X11WindowSystem::X11WindowSystem(xcb_connection_t *connection)
    : m_Connection(connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    m_Root = screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
    for (const char *name : AtomNames)
        m_AtomsAsked.push_back(xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name));
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

const X11WindowSystem::Atoms &X11WindowSystem::AtomsNow()
{
    if (m_AtomsAsked.empty())
        return m_Atoms;
    xcb_atom_t *const atoms[] = {
        &m_Atoms.frameExtents,  &m_Atoms.requestFrameExtents, &m_Atoms.supported,
        &m_Atoms.supportingCheck, &m_Atoms.state,             &m_Atoms.maximizedVert,
        &m_Atoms.maximizedHorz, &m_Atoms.skipTaskbar,         &m_Atoms.skipPager,
        &m_Atoms.workArea,      &m_Atoms.currentDesktop,
    };
    static_assert(std::size(atoms) == std::size(AtomNames));
    for (size_t i = 0; i < m_AtomsAsked.size(); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_Connection, m_AtomsAsked[i], nullptr);
        if (reply)
            *atoms[i] = reply->atom;
        std::free(reply);
    }
    m_AtomsAsked.clear();
    return m_Atoms;
}

xcb_get_property_cookie_t X11WindowSystem::AskProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                                       quint32 longs)
{
    return xcb_get_property(m_Connection, 0, window, property, type, 0, longs);
}

// The CARDINAL, WINDOW or ATOM values of a property asked for, as many as
// it holds.
std::vector<quint32> X11WindowSystem::PropertyValues(xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    std::vector<quint32> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(m_Connection, asked, nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_get_property_cookie_t X11WindowSystem::AskExtents(xcb_window_t window)
{
    return AskProperty(window, AtomsNow().frameExtents, XCB_ATOM_CARDINAL, 4);
}

// What the manager announces for the frame round a native window, if
// anything.
std::optional<QMargins> X11WindowSystem::ExtentsAnswer(xcb_get_property_cookie_t asked)
{
    const std::vector<quint32> extents = PropertyValues(asked, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins{ int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]) };
}

void X11WindowSystem::ReadFrame(QWidget *window)
{
    // The server's word is the latest: the manager's announcement may be on
    // its way still.
    FrameCache::Instance().Record(window, ExtentsAnswer(AskExtents(xcb_window_t(window->winId()))));
}

// Managers that answer the request say so in _NET_SUPPORTED; asking one
// that does not would only wait for nothing. A manager says it once as it
// starts, so the answer is kept until the root window's word changes.
bool X11WindowSystem::ManagerAnswersRequests()
{
    if (m_AnswersRequests)
        return *m_AnswersRequests;
    const Atoms &atoms = AtomsNow();
    const xcb_get_property_cookie_t check = AskProperty(m_Root, atoms.supportingCheck, XCB_ATOM_WINDOW, 1);
    const xcb_get_property_cookie_t supported = AskProperty(m_Root, atoms.supported, XCB_ATOM_ATOM, 4096);
    if (PropertyValues(check, XCB_ATOM_WINDOW).empty()) {
        xcb_discard_reply(m_Connection, supported.sequence);
        m_AnswersRequests = false;
    } else {
        const std::vector<quint32> names = PropertyValues(supported, XCB_ATOM_ATOM);
        m_AnswersRequests = std::find(names.begin(), names.end(), atoms.requestFrameExtents) != names.end();
    }
    return *m_AnswersRequests;
}

void X11WindowSystem::SendToRoot(const xcb_client_message_event_t &message)
{
    xcb_send_event(m_Connection, 0, m_Root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_Connection);
}

void X11WindowSystem::WatchFrame(QWidget *window)
{
    m_Watched.insert(xcb_window_t(window->winId()));
    // A window shown again has the frame it had; asked about its new
    // native window before it has the properties that decide its
    // decoration, a manager may answer that it has none.
    if (FrameCache::Instance().Seen(window) || !ManagerAnswersRequests())
        return;
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = AtomsNow().requestFrameExtents;
    SendToRoot(request);
}

// The manager announces a frame by setting a property on the client
// window, and says what it supports by properties on the root window; Qt
// listens to both anyway.
bool X11WindowSystem::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Until the atoms are known nothing is watched or kept.
    if (!m_AtomsAsked.empty() || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (notify->window == m_Root) {
        if (notify->atom == m_Atoms.supported || notify->atom == m_Atoms.supportingCheck)
            m_AnswersRequests.reset();
        if (m_WorkAreas
            && (notify->atom == m_Atoms.workArea || notify->atom == m_Atoms.currentDesktop
                || (m_MonitorWorkAreas != XCB_ATOM_NONE && notify->atom == m_MonitorWorkAreas))) {
            m_WorkAreas.reset();
            // Read again once the manager is done publishing.
            QMetaObject::invokeMethod(ScreenWatch::Instance(), &ScreenWatch::changed, Qt::QueuedConnection);
        }
        return false;
    }
    if (notify->atom != m_Atoms.frameExtents || notify->state != XCB_PROPERTY_NEW_VALUE
        || !m_Watched.contains(notify->window))
        return false;
    if (QWidget *window = QWidget::find(WId(notify->window)))
        WindowFrame::Announce(window, ExtentsAnswer(AskExtents(notify->window)));
    else
        m_Watched.remove(notify->window);
    return false;
}

bool X11WindowSystem::Maximized(QWidget *window)
{
    // Until the manager has mapped the window, no one has seen it in a
    // state other than the one Qt asked for and read back as the manager
    // changed it; the server is asked once the window is on the screen,
    // where the user may change its state at any moment.
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->isExposed() || !window->isVisible())
        return window->isMaximized();
    // Qt hears of a change of state and of the size that goes with it one
    // after the other, in either order; the server has both. Both asked
    // before either answer is awaited: one wait for the server, which is
    // busiest just as a window is maximized.
    const auto id = xcb_window_t(window->internalWinId());
    const Atoms &atoms = AtomsNow();
    const xcb_get_property_cookie_t state = AskProperty(id, atoms.state, XCB_ATOM_ATOM, 32);
    const xcb_get_property_cookie_t extents = AskExtents(id);
    bool vertical = false;
    bool horizontal = false;
    for (quint32 atom : PropertyValues(state, XCB_ATOM_ATOM)) {
        vertical = vertical || atom == atoms.maximizedVert;
        horizontal = horizontal || atom == atoms.maximizedHorz;
    }
    if (!vertical || !horizontal) {
        // Only a maximized window's frame is wanted: a window on its way
        // out of that state may have one that is passing.
        xcb_discard_reply(m_Connection, extents.sequence);
        return false;
    }
    FrameCache::Instance().Record(window, ExtentsAnswer(extents));
    return true;
}

QRect X11WindowSystem::OuterGeometry(QWidget *window)
{
    if (!window->isVisible())
        return window->frameGeometry();
    // Read from the server, so that it is right even before Qt has heard of
    // the manager's last move; all three asked before any is awaited.
    const auto id = xcb_window_t(window->winId());
    const xcb_translate_coordinates_cookie_t placeAsked = xcb_translate_coordinates(m_Connection, id, m_Root, 0, 0);
    const xcb_get_geometry_cookie_t sizeAsked = xcb_get_geometry(m_Connection, id);
    const xcb_get_property_cookie_t extentsAsked = AskExtents(id);
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(m_Connection, placeAsked, nullptr);
    xcb_get_geometry_reply_t *size = xcb_get_geometry_reply(m_Connection, sizeAsked, nullptr);
    std::optional<QRect> client;
    if (place && size)
        client = QRect(place->dst_x, place->dst_y, size->width, size->height);
    std::free(place);
    std::free(size);
    if (!client) {
        xcb_discard_reply(m_Connection, extentsAsked.sequence);
        return window->frameGeometry();
    }
    const std::optional<QMargins> extents = ExtentsAnswer(extentsAsked);
    FrameCache::Instance().Record(window, extents);
    return Logical(client->marginsAdded(extents.value_or(QMargins())), window->devicePixelRatioF());
}

// Where the widget's own size is already the one asked for, Qt sends the
// manager a move alone, which carries the native window's size as the
// manager last reported it; a report that crossed a resize on its way
// (openbox restoring a window tells its own restored size once more, after
// the window was asked for another) makes that move undo the resize. The
// native window is then asked for the whole rectangle.
void X11WindowSystem::SetClientGeometry(QWidget *window, const QRect &client)
{
    window->setGeometry(client);
    QWindow *handle = window->windowHandle();
    if (handle && window->isVisible() && handle->geometry() != window->geometry())
        handle->setGeometry(window->geometry());
}

void X11WindowSystem::KeepOffTaskbar(QWidget *window)
{
    const Atoms &atoms = AtomsNow();
    const auto id = xcb_window_t(window->winId());
    if (!window->isVisible()) {
        // The manager reads the states it is to start with from the window
        // as it maps it; Qt adds its own to these as it shows the window
        // and keeps the rest.
        std::vector<quint32> states = PropertyValues(AskProperty(id, atoms.state, XCB_ATOM_ATOM, 32), XCB_ATOM_ATOM);
        for (const xcb_atom_t skip : { atoms.skipTaskbar, atoms.skipPager }) {
            if (std::find(states.begin(), states.end(), skip) == states.end())
                states.push_back(skip);
        }
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
        xcb_flush(m_Connection);
        return;
    }
    // A manager that lets a window go may clear its states after it has
    // been mapped again, when the two follow closely; told once it has the
    // window, it keeps them.
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.state;
    request.data.data32[0] = 1; // add
    request.data.data32[1] = atoms.skipTaskbar;
    request.data.data32[2] = atoms.skipPager;
    request.data.data32[3] = 1; // asked by an application
    SendToRoot(request);
}

bool X11WindowSystem::KeyboardHeldElsewhere()
{
    if (m_Root == XCB_WINDOW_NONE)
        return false;
    // The server tells no one who holds the keyboard; asking for it tells.
    // Got, it is given back at once: the focus goes and comes back at once,
    // and Qt waits that long before it takes a window to be inactive.
    xcb_grab_keyboard_reply_t *grab = xcb_grab_keyboard_reply(
            m_Connection,
            xcb_grab_keyboard(m_Connection, 0, m_Root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
    const bool elsewhere = grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(m_Connection, XCB_CURRENT_TIME);
        xcb_flush(m_Connection);
    }
    std::free(grab);
    return elsewhere;
}

bool X11WindowSystem::PointerButtonHeld()
{
    if (m_Root == XCB_WINDOW_NONE)
        return false;
    // Qt hears nothing of a press on a frame: the manager takes it. The
    // server knows.
    xcb_query_pointer_reply_t *pointer =
            xcb_query_pointer_reply(m_Connection, xcb_query_pointer(m_Connection, m_Root), nullptr);
    const bool held = pointer && (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3));
    std::free(pointer);
    return held;
}

namespace {

QList<QRect> Rectangles(const std::vector<quint32> &values, size_t first, size_t most)
{
    QList<QRect> rectangles;
    for (size_t i = first; i + 4 <= values.size() && size_t(rectangles.size()) < most; i += 4)
        rectangles.append(QRect(int(values[i]), int(values[i + 1]), int(values[i + 2]), int(values[i + 3])));
    return rectangles;
}

} // namespace

// A manager publishes one work area for each of its desktops, which with
// more than one monitor may reach over parts of a monitor that a panel on
// another one keeps free; some also publish one for each monitor of the
// current desktop. Asked only with more than one monitor, where Qt takes
// neither; with one, Qt's is the manager's.
WindowPlacement::PublishedWorkAreas X11WindowSystem::PublishedWorkAreas()
{
    if (QGuiApplication::screens().size() < 2)
        return {};
    if (m_WorkAreas)
        return *m_WorkAreas;
    const Atoms &atoms = AtomsNow();
    const xcb_get_property_cookie_t desktopAsked = AskProperty(m_Root, atoms.currentDesktop, XCB_ATOM_CARDINAL, 1);
    const xcb_get_property_cookie_t desktopsAsked = AskProperty(m_Root, atoms.workArea, XCB_ATOM_CARDINAL, 4096);
    const std::vector<quint32> current = PropertyValues(desktopAsked, XCB_ATOM_CARDINAL);
    const quint32 desktop = current.empty() ? 0 : current.front();

    const QByteArray name = "_GTK_WORKAREAS_D" + QByteArray::number(desktop);
    // Only where the name exists, as a manager that publishes it makes it.
    xcb_intern_atom_reply_t *named = xcb_intern_atom_reply(
            m_Connection, xcb_intern_atom(m_Connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    m_MonitorWorkAreas = named ? named->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(named);

    WindowPlacement::PublishedWorkAreas published;
    const QList<QRect> ofDesktop = Rectangles(PropertyValues(desktopsAsked, XCB_ATOM_CARDINAL), 4 * size_t(desktop), 1);
    if (!ofDesktop.isEmpty() && !ofDesktop.front().isEmpty())
        published.desktop = ofDesktop.front();
    if (m_MonitorWorkAreas != XCB_ATOM_NONE)
        published.monitors = Rectangles(
                PropertyValues(AskProperty(m_Root, m_MonitorWorkAreas, XCB_ATOM_CARDINAL, 4096), XCB_ATOM_CARDINAL),
                0, 64);
    m_WorkAreas = published;
    return published;
}
