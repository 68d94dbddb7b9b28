// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "publishedworkareas.h"

#include <QGuiApplication>

#if SETUP_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>
#endif

#if SETUP_HAVE_XCB

namespace {

xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Waits for the reply to an intern request. A failed request, or a name that does not exist yet,
// gives XCB_ATOM_NONE. The reply is freed with free(), as xcb requires.
xcb_atom_t Atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Only asks whether the name exists: a manager that publishes work areas
// by it has made it.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t *connection, const QByteArray &name)
{
    return xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData());
}

xcb_get_property_cookie_t AskCardinals(xcb_connection_t *connection, xcb_atom_t atom)
{
    // The length counts 32-bit units from offset 0, so up to 4096 numbers are read from the root
    // window without deleting the property.
    return xcb_get_property(connection, 0, RootOf(connection), atom, XCB_ATOM_CARDINAL, 0, 4096);
}

// Empty when there is no reply, or when the property is not 32-bit CARDINALs. The value length is
// in bytes, so a 32-byte value gives 8 numbers.
std::vector<quint32> Cardinals(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    std::vector<quint32> values;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32) {
            const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

// Takes groups of x, y, width and height from index first, and at most count of them; a trailing
// partial group is dropped. For example, 10 values with first 4 give the rectangle from values 4
// to 7, and with first 8 give none, since 8 + 4 > 10.
QList<QRect> Rectangles(const std::vector<quint32> &values, size_t first, size_t count)
{
    QList<QRect> rectangles;
    for (size_t i = first; i + 4 <= values.size() && rectangles.size() < qsizetype(count); i += 4)
        rectangles.append(QRect(int(values[i]), int(values[i + 1]), int(values[i + 2]), int(values[i + 3])));
    return rectangles;
}

// The names whose change on the root window means a new read. Each stays XCB_ATOM_NONE while its
// name does not exist.
struct Atoms
{
    xcb_atom_t workArea = XCB_ATOM_NONE;
    xcb_atom_t currentDesktop = XCB_ATOM_NONE;
    xcb_atom_t monitorWorkAreas = XCB_ATOM_NONE;
};

} // namespace

// Hears the manager publish other work areas, or change the desktop whose
// work areas count.
class PublishedWorkAreas::Listener : public QAbstractNativeEventFilter
{
public:
    explicit Listener(PublishedWorkAreas *owner)
        : m_Owner(owner)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Both intern requests are sent before either reply is awaited, so their round trips overlap.
    // The atoms are kept, so later notifications are matched against the names that belong to the
    // desktop read now.
    WindowPlacement::PublishedWorkAreas Read(xcb_connection_t *connection)
    {
        const xcb_intern_atom_cookie_t workArea = AskAtom(connection, "_NET_WORKAREA");
        const xcb_intern_atom_cookie_t currentDesktop = AskAtom(connection, "_NET_CURRENT_DESKTOP");
        m_Atoms.workArea = Atom(connection, workArea);
        m_Atoms.currentDesktop = Atom(connection, currentDesktop);
        const std::vector<quint32> current =
                m_Atoms.currentDesktop ? Cardinals(connection, AskCardinals(connection, m_Atoms.currentDesktop))
                                       : std::vector<quint32>();
        // Desktop 0 is assumed when the current desktop is not published.
        const quint32 desktop = current.empty() ? 0 : current.front();
        // The monitors' work areas are read from a name per desktop; desktop 2, for example, gives
        // "_GTK_WORKAREAS_D2".
        m_Atoms.monitorWorkAreas =
                Atom(connection, AskAtom(connection, "_GTK_WORKAREAS_D" + QByteArray::number(desktop)));

        WindowPlacement::PublishedWorkAreas published;
        // Sent before the monitors' reply is awaited, for the same overlap.
        const xcb_get_property_cookie_t desktops = AskCardinals(connection, m_Atoms.workArea);
        if (m_Atoms.monitorWorkAreas)
            published.monitors = Rectangles(Cardinals(connection, AskCardinals(connection, m_Atoms.monitorWorkAreas)),
                                            0, 64);
        // _NET_WORKAREA holds one rectangle per desktop, so desktop 2 starts at value 8. An empty
        // rectangle leaves desktop unset.
        const QList<QRect> perDesktop = Rectangles(Cardinals(connection, desktops), 4 * size_t(desktop), 1);
        if (!perDesktop.isEmpty() && !perDesktop.front().isEmpty())
            published.desktop = perDesktop.front();
        return published;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event sent by another client, and it is masked off so that the
        // manager's sent notifications count too.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        // The NONE test keeps a name that does not exist from matching. The reread is queued out
        // of native event handling, and it interns the names again, so a desktop switch brings
        // that desktop's name. The event is always passed on to Qt.
        if (notify->atom != XCB_ATOM_NONE
            && (notify->atom == m_Atoms.workArea || notify->atom == m_Atoms.currentDesktop
                || notify->atom == m_Atoms.monitorWorkAreas))
            QMetaObject::invokeMethod(m_Owner, [owner = m_Owner] { owner->Reread(); }, Qt::QueuedConnection);
        return false;
    }

private:
    PublishedWorkAreas *m_Owner;
    Atoms m_Atoms;
};

#else

// Without xcb the listener is empty, and it is never made, since Reread does nothing.
class PublishedWorkAreas::Listener
{
};

#endif

PublishedWorkAreas::PublishedWorkAreas()
    : QObject(QCoreApplication::instance())
{
}

// Defined here, where Listener is complete, as the destructor of std::unique_ptr needs.
PublishedWorkAreas::~PublishedWorkAreas() = default;

PublishedWorkAreas *PublishedWorkAreas::Instance()
{
    static PublishedWorkAreas *instance = new PublishedWorkAreas;
    return instance;
}

// With one monitor Qt takes the manager's work area itself; nothing is
// asked of the server for it.
WindowPlacement::PublishedWorkAreas PublishedWorkAreas::Current()
{
#if SETUP_HAVE_XCB
    // With one monitor nothing is read and no listener is made.
    if (QGuiApplication::screens().size() < 2)
        return {};
    if (!m_Read)
        Reread();
#endif
    return m_Current;
}

void PublishedWorkAreas::Reread()
{
#if SETUP_HAVE_XCB
    xcb_connection_t *connection = Connection();
    // m_Read stays false, so each later Current tries again.
    if (!connection)
        return;
    if (!m_Listener)
        m_Listener = std::make_unique<Listener>(this);
    // The first read only sets the value; changed is emitted only for a later read that differs.
    const bool first = !m_Read;
    m_Read = true;
    const WindowPlacement::PublishedWorkAreas published = m_Listener->Read(connection);
    if (published == m_Current)
        return;
    m_Current = published;
    if (!first)
        emit changed();
#endif
}
