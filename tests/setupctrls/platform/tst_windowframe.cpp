// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowframe.h"

#include <QtTest>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <memory>
#include <new>

namespace {

// Frames as managers announce them, in device pixels. Even, so that they
// are whole logical pixels at a scale of 2 as well.
const QMargins NoFrame;
const QMargins Captioned(4, 24, 4, 4);
const QMargins Wide(8, 30, 10, 6);
const QMargins Thin(2, 2, 2, 2);

// The same frame in the window's logical pixels.
QMargins Logical(const QWidget *window, const QMargins &device)
{
    const int ratio = qRound(window->devicePixelRatioF());
    return QMargins(device.left() / ratio, device.top() / ratio, device.right() / ratio, device.bottom() / ratio);
}

// A top-level window whose native window the test makes and ends.
class TopLevel : public QWidget
{
public:
    using QWidget::QWidget;
    using QWidget::create;
    using QWidget::destroy;
};

// A window of the given kind, shown, or only given its native window.
std::unique_ptr<TopLevel> Window(Qt::WindowType kind, bool shown = true)
{
    auto window = std::make_unique<TopLevel>(nullptr, kind);
    window->resize(200, 100);
    if (shown)
        window->show();
    else
        window->create();
    return window;
}

// Closes a window and shows it again with a new native window, as a
// platform does that ends the native window with the close.
void ReshowWithNewNativeWindow(TopLevel *window)
{
    window->hide();
    window->destroy();
    window->show();
}

// The frame that a window's manager announced, as it stood when the window
// heard of the announcement.
class ExtentsChangeListener : public QObject
{
public:
    QList<QMargins> heard;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == WindowFrame::ExtentsChange)
            heard << WindowFrame::Margins(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

// Found by QCOMPARE, so that a failure shows the frames compared.
char *toString(const QMargins &margins)
{
    return qstrdup(QByteArrayLiteral("QMargins(") + QByteArray::number(margins.left()) + ", "
                   + QByteArray::number(margins.top()) + ", " + QByteArray::number(margins.right()) + ", "
                   + QByteArray::number(margins.bottom()) + ")");
}

class tst_WindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void ownFrameBeforeItsKinds();
    void unframedWindowTakesItsKindsFrame();
    void hiddenWindowsFrameOfNothing_data();
    void hiddenWindowsFrameOfNothing();
    void goneWindowLeavesNoFrameAtItsAddress();
    void windowHearsOfAnnouncement();
    void placeOuter_data();
    void placeOuter();
};

// Each window keeps the frame its manager announced for it, through a new
// native window that has not been framed yet, until it is framed again.
void tst_WindowFrame::ownFrameBeforeItsKinds()
{
    const auto window = Window(Qt::Tool);
    WindowFrame::Announce(window.get(), Captioned);
    const auto other = Window(Qt::Tool);
    WindowFrame::Announce(other.get(), Wide);
    QCOMPARE(WindowFrame::Margins(window.get()), Logical(window.get(), Captioned));

    const WId first = window->winId();
    ReshowWithNewNativeWindow(window.get());
    QVERIFY(window->winId() != first);
    QCOMPARE(WindowFrame::Margins(window.get()), Logical(window.get(), Captioned));

    WindowFrame::Announce(window.get(), Thin);
    QCOMPARE(WindowFrame::Margins(window.get()), Logical(window.get(), Thin));
    QCOMPARE(WindowFrame::Margins(other.get()), Logical(other.get(), Wide));
}

// The first window of a kind goes by what Qt knows; the next ones, before
// their manager has framed them, by the last frame of their kind.
void tst_WindowFrame::unframedWindowTakesItsKindsFrame()
{
    const auto dialog = Window(Qt::Dialog);
    QCOMPARE(WindowFrame::Margins(dialog.get()), dialog->windowHandle()->frameMargins());

    const auto framed = Window(Qt::Tool);
    WindowFrame::Announce(framed.get(), Captioned);
    WindowFrame::Announce(framed.get(), Wide);
    const auto unframed = Window(Qt::Tool);
    QCOMPARE(WindowFrame::Margins(unframed.get()), Logical(unframed.get(), Wide));
    const auto hidden = Window(Qt::Tool, false);
    QCOMPARE(WindowFrame::Margins(hidden.get()), Logical(hidden.get(), Wide));
    QCOMPARE(WindowFrame::Margins(dialog.get()), dialog->windowHandle()->frameMargins());
}

// A window framed with Captioned is told another frame: the window, also
// when shown again with a native window not yet framed, and the next one
// of its kind take it, unless it is no frame at all for a hidden window,
// which a manager may say as it lets the window go.
void tst_WindowFrame::hiddenWindowsFrameOfNothing_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QMargins>("told");
    QTest::addColumn<QMargins>("expected");

    QTest::newRow("hidden, no frame") << false << NoFrame << Captioned;
    QTest::newRow("hidden, another frame") << false << Wide << Wide;
    QTest::newRow("shown, no frame") << true << NoFrame << NoFrame;
}

void tst_WindowFrame::hiddenWindowsFrameOfNothing()
{
    QFETCH(bool, shown);
    QFETCH(QMargins, told);
    QFETCH(QMargins, expected);

    const auto window = Window(Qt::Tool);
    WindowFrame::Announce(window.get(), Captioned);
    window->setVisible(shown);
    WindowFrame::Announce(window.get(), told);
    QCOMPARE(WindowFrame::Margins(window.get()), Logical(window.get(), expected));
    ReshowWithNewNativeWindow(window.get());
    QCOMPARE(WindowFrame::Margins(window.get()), Logical(window.get(), expected));

    const auto next = Window(Qt::Tool);
    QCOMPARE(WindowFrame::Margins(next.get()), Logical(next.get(), expected));
}

// A window made where a framed one was destroyed has not been framed: it
// goes by its kind.
void tst_WindowFrame::goneWindowLeavesNoFrameAtItsAddress()
{
    struct Destroy
    {
        void operator()(TopLevel *window) const { window->~TopLevel(); }
    };
    alignas(TopLevel) std::byte place[sizeof(TopLevel)];

    std::unique_ptr<TopLevel, Destroy> gone(new (place) TopLevel(nullptr, Qt::Tool));
    gone->create();
    WindowFrame::Announce(gone.get(), Captioned);
    const auto other = Window(Qt::Tool);
    WindowFrame::Announce(other.get(), Wide);
    gone.reset();

    std::unique_ptr<TopLevel, Destroy> successor(new (place) TopLevel(nullptr, Qt::Tool));
    successor->create();
    QCOMPARE(WindowFrame::Margins(successor.get()), Logical(successor.get(), Wide));
}

// The news comes from the platform's own event handling, and the window
// hears of it later, from the event loop, by when the frame is known.
void tst_WindowFrame::windowHearsOfAnnouncement()
{
    const auto window = Window(Qt::Tool);
    ExtentsChangeListener listener;
    window->installEventFilter(&listener);

    WindowFrame::Announce(window.get(), Captioned);
    QVERIFY(listener.heard.isEmpty());
    QCoreApplication::sendPostedEvents(window.get(), WindowFrame::ExtentsChange);
    QCOMPARE(listener.heard, QList<QMargins>{ Logical(window.get(), Captioned) });
}

// The frame's top-left corner goes where asked, by the announced frame, or
// by Qt's before any frame of the window's kind is known.
void tst_WindowFrame::placeOuter_data()
{
    QTest::addColumn<bool>("announced");

    QTest::newRow("announced frame") << true;
    QTest::newRow("Qt's frame") << false;
}

void tst_WindowFrame::placeOuter()
{
    QFETCH(bool, announced);

    const auto window = Window(announced ? Qt::Tool : Qt::Dialog);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (announced)
        WindowFrame::Announce(window.get(), Wide);
    const QMargins frame =
            announced ? Logical(window.get(), Wide) : window->windowHandle()->frameMargins();
    const QSize size = window->size();

    const QPoint corner(300, 200);
    WindowFrame::PlaceOuter(window.get(), corner);
    QTRY_COMPARE(window->geometry(), QRect(corner + QPoint(frame.left(), frame.top()), size));
    if (!announced)
        QCOMPARE(WindowFrame::OuterGeometry(window.get()), QRect(corner, size.grownBy(frame)));
}

QTEST_MAIN(tst_WindowFrame)
#include "tst_windowframe.moc"
