// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// Where windows go on X11 when the manager's reports and the window's
// requests cross. The test takes the root window's redirection on a private
// X server and plays the manager itself, so that the window's requests come
// to it and only what it applies happens.

#include "windowframe.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

class RedirectingManager
{
public:
    RedirectingManager()
        : m_Connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~RedirectingManager() { xcb_disconnect(m_Connection); }
    RedirectingManager(const RedirectingManager &) = delete;
    RedirectingManager &operator=(const RedirectingManager &) = delete;

    // False where another client manages the screen already.
    bool Redirect()
    {
        if (xcb_connection_has_error(m_Connection))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *error = xcb_request_check(
                m_Connection, xcb_change_window_attributes_checked(m_Connection, screen->root, XCB_CW_EVENT_MASK, &mask));
        const bool redirected = !error;
        std::free(error);
        return redirected;
    }

    // Whether the windows' configure requests are carried out, or only
    // kept in requests.
    bool applying = true;
    QList<QRect> requests;
    // The windows whose frame the manager was asked for, in turn.
    QList<WId> frameRequests;

    // Runs Qt's events and the manager's until done() holds, for up to
    // five seconds; maps each window that asks to be mapped.
    bool Serve(const std::function<bool()> &done)
    {
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_Connection)) {
                Handle(event);
                std::free(event);
            }
            xcb_flush(m_Connection);
            if (done())
                return true;
            QTest::qWait(5);
        }
        return done();
    }

    // Tells the window it is at rect, as a manager tells a window it has
    // moved without resizing it: by a configure notice of its own.
    void Report(WId window, const QRect &rect)
    {
        xcb_configure_notify_event_t notify = {};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = xcb_window_t(window);
        notify.window = xcb_window_t(window);
        notify.x = int16_t(rect.x());
        notify.y = int16_t(rect.y());
        notify.width = uint16_t(rect.width());
        notify.height = uint16_t(rect.height());
        xcb_send_event(m_Connection, 0, xcb_window_t(window), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(m_Connection);
    }

    // Sets the window's state and frame as a manager does, and returns once
    // the server has them, before Qt can have heard of them.
    void Tell(WId window, const QList<QByteArray> &states, const QMargins &extents)
    {
        std::vector<xcb_atom_t> atoms;
        for (const QByteArray &state : states)
            atoms.push_back(Atom(state));
        const auto id = xcb_window_t(window);
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, id, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
        // left, right, top, bottom
        const uint32_t frame[] = { uint32_t(extents.left()), uint32_t(extents.right()), uint32_t(extents.top()),
                                   uint32_t(extents.bottom()) };
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, id, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                            32, 4, frame);
        std::free(xcb_get_input_focus_reply(m_Connection, xcb_get_input_focus(m_Connection), nullptr));
    }

    // Says on the root window, as a manager does, whether it answers
    // requests for frame extents.
    void SayAnswers(bool answers)
    {
        std::vector<xcb_atom_t> supported{ Atom("_NET_FRAME_EXTENTS") };
        if (answers)
            supported.push_back(Atom("_NET_REQUEST_FRAME_EXTENTS"));
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, Root(), Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            uint32_t(supported.size()), supported.data());
        xcb_flush(m_Connection);
    }

    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data->root; }

private:
    xcb_atom_t Atom(const QByteArray &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                m_Connection, xcb_intern_atom(m_Connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    void Handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST:
            xcb_map_window(m_Connection, reinterpret_cast<const xcb_map_request_event_t *>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST: {
            const auto *request = reinterpret_cast<const xcb_configure_request_event_t *>(event);
            requests.append(QRect(request->x, request->y, request->width, request->height));
            if (applying) {
                const uint32_t values[] = { uint32_t(request->x), uint32_t(request->y), request->width,
                                            request->height };
                xcb_configure_window(m_Connection, request->window,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                             | XCB_CONFIG_WINDOW_HEIGHT,
                                     values);
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (message->type == Atom("_NET_REQUEST_FRAME_EXTENTS"))
                frameRequests.append(WId(message->window));
            break;
        }
        default:
            break;
        }
    }

    xcb_connection_t *m_Connection;
};

// Counts the root window's property changes as Qt hands them on, after
// the filters installed before it have had them too.
class RootPropertyNotices : public QAbstractNativeEventFilter
{
public:
    explicit RootPropertyNotices(xcb_window_t root)
        : m_Root(root)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    int count = 0;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t *>(event)->window == m_Root)
            ++count;
        return false;
    }

private:
    xcb_window_t m_Root;
};

using Placement = void (*)(QWidget *, const QRect &);

} // namespace

Q_DECLARE_METATYPE(Placement)

class tst_WindowFrameXcb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placedAgainAfterAStaleReport_data();
    void placedAgainAfterAStaleReport();
    void maximizedAsTheServerHasIt_data();
    void maximizedAsTheServerHasIt();
    void frameAskedForWhileTheManagerAnswers();

private:
    RedirectingManager m_Manager;
};

void tst_WindowFrameXcb::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server whose screen no other manager holds");
    QVERIFY2(m_Manager.Redirect(), "another client manages the screen");
}

void tst_WindowFrameXcb::placedAgainAfterAStaleReport_data()
{
    QTest::addColumn<Placement>("placeAgain");
    QTest::newRow("SetOuterGeometry") << Placement([](QWidget *window, const QRect &outer) {
        WindowFrame::SetOuterGeometry(window, outer);
    });
    QTest::newRow("PlaceOuter") << Placement([](QWidget *window, const QRect &outer) {
        WindowFrame::PlaceOuter(window, outer.topLeft());
    });
}

// The window is asked for a new size; before the manager has carried that
// out it reports the old size once more (openbox does, announcing a
// restored window's frame), which Qt takes for its native window but not
// for the widget. Placed again, the window must ask for the new size
// again, not move with the old one, which would undo the resize.
void tst_WindowFrameXcb::placedAgainAfterAStaleReport()
{
    QFETCH(Placement, placeAgain);
    const QRect first(100, 100, 300, 200);
    const QRect wanted(50, 60, 400, 300);

    QWidget window;
    window.setGeometry(first);
    m_Manager.applying = true;
    window.show();
    QVERIFY(m_Manager.Serve([&] {
        return window.windowHandle()->isExposed() && window.geometry() == first
                && window.windowHandle()->geometry() == first;
    }));

    m_Manager.applying = false;
    m_Manager.requests.clear();
    WindowFrame::SetOuterGeometry(&window, wanted);
    QVERIFY(m_Manager.Serve([&] { return !m_Manager.requests.isEmpty(); }));
    QCOMPARE(m_Manager.requests.last(), wanted);

    m_Manager.Report(window.winId(), QRect(QPoint(0, 0), first.size()));
    QVERIFY(m_Manager.Serve([&] { return window.pos() == QPoint(0, 0); }));

    m_Manager.requests.clear();
    placeAgain(&window, wanted);
    m_Manager.Serve([&] { return !m_Manager.requests.isEmpty() && m_Manager.requests.last() == wanted; });
    QVERIFY(!m_Manager.requests.isEmpty());
    QCOMPARE(m_Manager.requests.last(), wanted);
}

void tst_WindowFrameXcb::maximizedAsTheServerHasIt_data()
{
    QTest::addColumn<QList<QByteArray>>("states");
    QTest::addColumn<bool>("maximized");

    const QByteArray vertical = "_NET_WM_STATE_MAXIMIZED_VERT";
    const QByteArray horizontal = "_NET_WM_STATE_MAXIMIZED_HORZ";
    QTest::newRow("maximized both ways") << QList<QByteArray>{ "_NET_WM_STATE_FOCUSED", horizontal, vertical }
                                         << true;
    QTest::newRow("maximized one way") << QList<QByteArray>{ vertical } << false;
    QTest::newRow("no state") << QList<QByteArray>{} << false;
}

// Qt hears of a new state some time after the manager has set it, and
// maybe after the size that goes with it; the window is maximized, with
// its frame, as soon as the server has the manager's word.
void tst_WindowFrameXcb::maximizedAsTheServerHasIt()
{
    QFETCH(QList<QByteArray>, states);
    QFETCH(bool, maximized);
    const QMargins frame(3, 22, 5, 7);

    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    m_Manager.applying = true;
    window.show();
    QVERIFY(m_Manager.Serve([&] { return window.windowHandle()->isExposed(); }));

    m_Manager.Tell(window.winId(), states, frame);
    const std::optional<QMargins> told = WindowFrame::MaximizedMargins(&window);
    QCOMPARE(told.has_value(), maximized);
    if (maximized)
        QCOMPARE(*told, frame);
}

// A manager says once whether it answers requests for frame extents, and
// another may take its place: each window watched is asked for its frame
// as the manager of the moment says.
void tst_WindowFrameXcb::frameAskedForWhileTheManagerAnswers()
{
    RootPropertyNotices notices(m_Manager.Root());
    const QList<bool> answers{ true, false, true };
    std::vector<std::unique_ptr<QWidget>> windows;
    QList<WId> asked;
    for (const bool answering : answers) {
        const int before = notices.count;
        m_Manager.SayAnswers(answering);
        QVERIFY(m_Manager.Serve([&] { return notices.count > before; }));
        windows.push_back(std::make_unique<QWidget>());
        WindowFrame::Watch(windows.back().get());
        if (answering)
            asked.append(windows.back()->winId());
    }
    // Asked in turn: once the last is asked, none before it is to come.
    QVERIFY(m_Manager.Serve([&] { return m_Manager.frameRequests.contains(asked.last()); }));
    QCOMPARE(m_Manager.frameRequests, asked);
}

QTEST_MAIN(tst_WindowFrameXcb)
#include "tst_windowframexcb.moc"
