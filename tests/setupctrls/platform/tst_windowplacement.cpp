// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowplacement.h"

#include <QtTest>

using WindowPlacement::MainFormState;
using WindowPlacement::Monitor;
using WindowPlacement::PlacementState;
using WindowPlacement::UserPlace;
using Monitors = QList<Monitor>;
using OptionalPoint = std::optional<QPoint>;
using OptionalUserPlace = std::optional<UserPlace>;

Q_DECLARE_METATYPE(Monitor)
Q_DECLARE_METATYPE(PlacementState)
Q_DECLARE_METATYPE(OptionalPoint)
Q_DECLARE_METATYPE(OptionalUserPlace)
Q_DECLARE_METATYPE(WindowPlacement::PublishedWorkAreas)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void workAreaOf_data();
    void workAreaOf();
    void restoredMainForm_data();
    void restoredMainForm();
    void centredBoard_data();
    void centredBoard();
    void popupDesignedPlace_data();
    void popupDesignedPlace();
    void popupFrame_data();
    void popupFrame();
    void maximizedLearnt_data();
    void maximizedLearnt();
    void userPlace_data();
    void userPlace();
    void movedByUser_data();
    void movedByUser();
    void keptOnScreens_data();
    void keptOnScreens();
    void centredOver_data();
    void centredOver();
};

namespace {

const QRect Screen1280(0, 0, 1280, 1024);
const Monitor Plain1280{ Screen1280, Screen1280 };
// A taskbar 30 pixels high along the bottom.
const Monitor Taskbar1280{ Screen1280, QRect(0, 0, 1280, 994) };

// The Pull-Up popup as it opens on the maximized main window at 1280 x
// 1024: its designed place moved with the board, its frame's size, and
// where the client area stands inside the frame, below the caption and
// menu bar.
const QPoint PullDesigned(798, 331);
const QSize PullFrame(202, 254);
const QPoint ClientInset(0, 44);

OptionalUserPlace Chosen(const QPoint &offset)
{
    return UserPlace{ offset };
}

// The main window with its frame there and its client area so far inside.
MainFormState MainForm(bool maximized, const QRect &frame, const QPoint &inset, int monitor = 0)
{
    MainFormState main;
    main.monitor = monitor;
    main.maximized = maximized;
    main.frame = frame;
    main.clientInset = inset;
    return main;
}

// The main window maximized on the monitor, as it is seen there.
PlacementState Maximized(const Monitors &monitors, int monitor = 0)
{
    const MainFormState main = MainForm(true, monitors[monitor].workArea, ClientInset, monitor);
    return { monitors, WindowPlacement::Learnt(monitors, main) };
}

// Then restored, its frame at frame, the client area inset inside it,
// and its content scrolled.
PlacementState Restored(PlacementState state, const QRect &frame, QPoint inset = QPoint(4, 46),
                        QPoint scroll = QPoint())
{
    state.main.maximized = false;
    state.main.frame = frame;
    state.main.clientInset = inset;
    state.main.scroll = scroll;
    return state;
}

} // namespace

// With two monitors Qt gives each its whole geometry as its available one;
// what the manager publishes decides.
void tst_WindowPlacement::workAreaOf_data()
{
    using Published = WindowPlacement::PublishedWorkAreas;
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("platform");
    QTest::addColumn<Published>("published");
    QTest::addColumn<QRect>("expected");

    const QRect left = Screen1280;
    const QRect right(1280, 0, 1280, 1024);
    QTest::newRow("nothing published") << left << QRect(0, 0, 1280, 994) << Published() << QRect(0, 0, 1280, 994);
    // A taskbar 26 pixels high along the bottom of the left monitor.
    const Published desktop{ {}, QRect(0, 0, 2560, 998) };
    QTest::newRow("one for the desktop, left monitor") << left << left << desktop << QRect(0, 0, 1280, 998);
    QTest::newRow("one for the desktop, right monitor") << right << right << desktop << QRect(1280, 0, 1280, 998);
    const Published each{ { QRect(0, 0, 1280, 998), right }, QRect(0, 0, 2560, 998) };
    QTest::newRow("one for each monitor, left monitor") << left << left << each << QRect(0, 0, 1280, 998);
    QTest::newRow("one for each monitor, right monitor") << right << right << each << right;
    QTest::newRow("the desktop's off the monitor")
            << QRect(2560, 0, 800, 600) << QRect(2560, 0, 800, 600) << desktop << QRect(2560, 0, 800, 600);
}

void tst_WindowPlacement::workAreaOf()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, platform);
    QFETCH(WindowPlacement::PublishedWorkAreas, published);
    QFETCH(QRect, expected);
    QCOMPARE(WindowPlacement::WorkAreaOf(geometry, platform, published), expected);
}

void tst_WindowPlacement::restoredMainForm_data()
{
    QTest::addColumn<Monitor>("monitor");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("whole screen") << Plain1280 << Screen1280;
    QTest::newRow("taskbar at the bottom") << Taskbar1280 << QRect(0, 0, 1280, 994);
    QTest::newRow("panel at the top of a second monitor")
            << Monitor{ QRect(1280, 0, 1920, 1080), QRect(1280, 27, 1920, 1053) } << QRect(1280, 27, 1920, 1053);
}

void tst_WindowPlacement::restoredMainForm()
{
    QFETCH(Monitor, monitor);
    QFETCH(QRect, expected);
    QCOMPARE(WindowPlacement::RestoredMainForm(monitor), expected);
}

void tst_WindowPlacement::centredBoard_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QPoint>("expected");

    const QSize board = WindowPlacement::BoardBounds.size();
    QTest::newRow("maximized at 1280x1024")
            << QSize(1280, 1024) << QSize(1280, 980) << QSize(1280, 980) << QPoint(340, 181);
    // Centred on the outer size, frame, caption and menu bar included.
    QTest::newRow("laid-out bounds, a plain parent")
            << QSize(873, 712) << QSize(873, 712) << QSize(873, 712) << QPoint(136, 25);
    // Centred on 737 the board would end 9 rows below a client area 690
    // high; it is moved up into it.
    QTest::newRow("restored, centred board past the client area")
            << QSize(875, 737) << QSize(873, 690) << QSize(873, 690) << QPoint(137, 29);
    QTest::newRow("client area exactly the board") << QSize(620, 720) << board << board << QPoint(0, 0);
    // A parent smaller than the board: centred, truncated toward zero.
    QTest::newRow("parent one pixel narrower")
            << QSize(599, 700) << QSize(599, 700) << QSize(599, 700) << QPoint(0, 19);
    QTest::newRow("parent three pixels narrower")
            << QSize(597, 700) << QSize(597, 700) << QSize(597, 700) << QPoint(-1, 19);
    QTest::newRow("800x480, client area lower than the board")
            << QSize(800, 480) << QSize(800, 436) << QSize(800, 436) << QPoint(100, -90);
    // Restored to 900 x 600: the content is as high as the board and
    // scrolls; the frame, menu bar and scroll bar go round all of it, so
    // the board is centred across and stands at the content's top.
    QTest::newRow("restored to 900x600, content scrolls")
            << QSize(900, 600) << QSize(898, 553) << QSize(883, 661) << QPoint(142, 0);
}

void tst_WindowPlacement::centredBoard()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, client);
    QFETCH(QSize, content);
    QFETCH(QPoint, expected);
    MainFormState main;
    main.frame = QRect(QPoint(31, 17), outer);
    main.inView = client;
    main.content = content;
    QCOMPARE(WindowPlacement::CentredBoard(main, WindowPlacement::BoardBounds.size()), expected);
}

void tst_WindowPlacement::popupDesignedPlace_data()
{
    QTest::addColumn<QRect>("board");
    QTest::addColumn<OptionalPoint>("origin");
    QTest::addColumn<OptionalPoint>("panel");
    QTest::addColumn<QPoint>("expected");

    const QRect centred(136, 25, 600, 661);
    QTest::newRow("panel, board moved from its origin")
            << centred << OptionalPoint(QPoint(142, 2)) << OptionalPoint(QPoint(600, 152)) << QPoint(594, 175);
    QTest::newRow("panel, board not moved")
            << QRect(142, 2, 600, 661) << OptionalPoint(QPoint(142, 2)) << OptionalPoint(QPoint(600, 152))
            << QPoint(600, 152);
    QTest::newRow("no panel: below the board")
            << centred << OptionalPoint(QPoint(142, 2)) << OptionalPoint() << QPoint(136, 25 + 661 + 38);
    QTest::newRow("panel, parent no board image")
            << QRect(10, 20, 300, 200) << OptionalPoint() << OptionalPoint(QPoint(600, 152)) << QPoint(10, 20);
}

void tst_WindowPlacement::popupDesignedPlace()
{
    QFETCH(QRect, board);
    QFETCH(OptionalPoint, origin);
    QFETCH(OptionalPoint, panel);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::PopupDesignedPlace({ board, origin }, panel), expected);
}

void tst_WindowPlacement::popupFrame_data()
{
    QTest::addColumn<PlacementState>("state");
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<OptionalUserPlace>("user");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    const Monitors one{ Plain1280 };
    const PlacementState maximized = Maximized(one);
    QTest::newRow("maximized at 1280x1024") << maximized << PullDesigned << OptionalUserPlace() << PullFrame
                                            << PullDesigned;
    // Restored to its work area and moved by the user to 350,250, the
    // client area (4 pixels in from the left of a frame and 2 pixels lower
    // down than when maximized) stands 354,252 from where it stands
    // maximized: so does the popup.
    const PlacementState moved = Restored(maximized, QRect(350, 250, 900, 600));
    QTest::newRow("restored and moved")
            << moved << QPoint(400, 300) << OptionalUserPlace() << PullFrame << QPoint(754, 552);
    QTest::newRow("restored and moved, kept on the screen's right edge")
            << moved << PullDesigned << OptionalUserPlace() << PullFrame << QPoint(1078, 583);
    // The wheel scrolls the board 78 pixels up: the circle goes up, and the
    // popup with it.
    QTest::newRow("restored to 900x600 and scrolled")
            << Restored(maximized, QRect(0, 0, 900, 600), QPoint(4, 46), QPoint(0, 78)) << QPoint(400, 300)
            << OptionalUserPlace() << PullFrame << QPoint(404, 224);
    QTest::newRow("restored to 900x600 and scrolled sideways")
            << Restored(maximized, QRect(0, 0, 500, 900), QPoint(4, 46), QPoint(120, 0)) << QPoint(400, 300)
            << OptionalUserPlace() << PullFrame << QPoint(284, 302);
    QTest::newRow("re-maximized") << Maximized(one) << PullDesigned << OptionalUserPlace() << PullFrame
                                  << PullDesigned;
    const Monitors right{ Plain1280, { QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor to the right")
            << Maximized(right, 1) << PullDesigned << OptionalUserPlace() << PullFrame << QPoint(1280 + 798, 331);
    const Monitors left{ Plain1280, { QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor to the left")
            << Maximized(left, 1) << PullDesigned << OptionalUserPlace() << PullFrame << QPoint(798 - 1280, 331);
    const Monitors above{ Plain1280, { QRect(0, -1024, 1280, 1024), QRect(0, -1024, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor above")
            << Maximized(above, 1) << PullDesigned << OptionalUserPlace() << PullFrame << QPoint(798, 331 - 1024);
    QTest::newRow("restored on the second monitor, moved on it")
            << Restored(Maximized(right, 1), QRect(1280 + 100, 48, 900, 600)) << QPoint(400, 300)
            << OptionalUserPlace() << PullFrame << QPoint(1280 + 504, 350);
    QTest::newRow("taskbar at the bottom") << Maximized({ Taskbar1280 }) << QPoint(798, 900) << OptionalUserPlace()
                                           << PullFrame << QPoint(798, 994 - 254);
    // Two monitors, a taskbar along the bottom of the left one only: each
    // keeps its popups inside its own work area.
    const Monitors taskbarLeft{ Taskbar1280, Monitor{ QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024) } };
    QTest::newRow("taskbar on the left monitor, main window there")
            << Maximized(taskbarLeft) << QPoint(798, 900) << OptionalUserPlace() << PullFrame
            << QPoint(798, 994 - 254);
    QTest::newRow("taskbar on the left monitor, main window on the right one")
            << Maximized(taskbarLeft, 1) << QPoint(798, 900) << OptionalUserPlace() << PullFrame
            << QPoint(1280 + 798, 1024 - 254);
    QTest::newRow("user's place over the taskbar of the left monitor")
            << Maximized(taskbarLeft) << PullDesigned << Chosen(QPoint(300, 877)) << PullFrame
            << QPoint(300, 994 - 254);
    const Monitors small{ { QRect(0, 0, 800, 480), QRect(0, 0, 800, 480) } };
    QTest::newRow("800x480") << Maximized(small) << PullDesigned << OptionalUserPlace() << PullFrame
                             << QPoint(800 - 202, 480 - 254);
    // Before the manager has told the frame, the client area's size is
    // all there is to keep on the screen; once told, the whole frame is.
    QTest::newRow("frame extents unknown") << Maximized({ Taskbar1280 }) << QPoint(798, 800) << OptionalUserPlace()
                                           << QSize(194, 230) << QPoint(798, 994 - 230);
    QTest::newRow("frame extents known") << Maximized({ Taskbar1280 }) << QPoint(798, 800) << OptionalUserPlace()
                                         << PullFrame << QPoint(798, 994 - 254);
    // Its caption stays on the work area, where the user can take it.
    QTest::newRow("work area smaller than the popup")
            << Maximized({ { QRect(0, 0, 240, 200), QRect(0, 30, 240, 170) } }) << QPoint(100, 100)
            << OptionalUserPlace() << QSize(250, 254) << QPoint(0, 30);
    QTest::newRow("user's place") << maximized << PullDesigned << Chosen(QPoint(100, 600))
                                  << PullFrame << QPoint(100, 600);
    QTest::newRow("user's place, main window restored and moved")
            << moved << PullDesigned << Chosen(QPoint(100, 600)) << PullFrame << QPoint(100, 600);
    QTest::newRow("user's place over the taskbar")
            << Maximized({ Taskbar1280 }) << PullDesigned << Chosen(QPoint(1100, 900)) << PullFrame
            << QPoint(1078, 994 - 254);
    // A place chosen on the other monitor goes with the main window to its
    // monitor, as far from that monitor's corner.
    QTest::newRow("user's place chosen on the left monitor, main window on the right")
            << Maximized(right, 1) << PullDesigned << Chosen(QPoint(100, 600)) << PullFrame
            << QPoint(1280 + 100, 600);
    QTest::newRow("user's place chosen on the right monitor, main window on the left")
            << Maximized(right) << PullDesigned << Chosen(QPoint(1120, 100)) << PullFrame
            << QPoint(1078, 100);
    QTest::newRow("no monitor known") << PlacementState{ {}, MainFormState{} } << PullDesigned
                                      << OptionalUserPlace() << PullFrame << PullDesigned;
}

void tst_WindowPlacement::popupFrame()
{
    QFETCH(PlacementState, state);
    QFETCH(QPoint, designed);
    QFETCH(OptionalUserPlace, user);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::PopupFrame(state, designed, user, size), QRect(expected, size));
}

// Where the client area begins inside the work area of the maximized
// window is learnt from the window itself, so that a popup opens as far
// from its circle on the restored window as on the maximized one.
void tst_WindowPlacement::maximizedLearnt_data()
{
    QTest::addColumn<PlacementState>("maximized");
    QTest::addColumn<PlacementState>("restored");
    QTest::addColumn<QPoint>("expected");

    const Monitors one{ Plain1280 };
    QTest::newRow("frame inside the screen") << Maximized(one) << Restored(Maximized(one), QRect(0, 0, 900, 600))
                                             << PullDesigned + QPoint(4, 2);
    // The manager draws a maximized window's 5-pixel border beyond the
    // screen, and the restored window's inside it: the client area, and
    // the circles with it, stand 5 pixels further in.
    const PlacementState beyond{ one, WindowPlacement::Learnt(one, MainForm(true, QRect(-5, -5, 1290, 1034),
                                                                             QPoint(5, 49))) };
    QTest::newRow("frame beyond the screen")
            << beyond << Restored(beyond, QRect(0, 0, 1280, 998), QPoint(5, 49)) << PullDesigned + QPoint(5, 5);
    QTest::newRow("taskbar at the top")
            << Maximized({ { Screen1280, QRect(0, 30, 1280, 994) } })
            << Restored(Maximized({ { Screen1280, QRect(0, 30, 1280, 994) } }), QRect(0, 30, 1280, 994),
                        ClientInset)
            << PullDesigned;
    // Never seen maximized: the client area is taken to stand as far inside
    // the work area as it stands inside its frame now.
    QTest::newRow("never maximized")
            << PlacementState{ one, MainForm(false, QRect(200, 100, 900, 600), QPoint(4, 46)) }
            << PlacementState{ one, MainForm(false, QRect(200, 100, 900, 600), QPoint(4, 46)) }
            << PullDesigned + QPoint(200, 100);
}

void tst_WindowPlacement::maximizedLearnt()
{
    QFETCH(PlacementState, maximized);
    QFETCH(PlacementState, restored);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::PopupFrame(maximized, PullDesigned, std::nullopt, PullFrame).topLeft(),
             maximized.main.maximized ? PullDesigned : expected);
    QCOMPARE(WindowPlacement::PopupFrame(restored, PullDesigned, std::nullopt, PullFrame).topLeft(), expected);
}

void tst_WindowPlacement::userPlace_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("on the left monitor") << QRect(QPoint(100, 600), PullFrame) << QPoint(100, 600);
    QTest::newRow("on the right monitor") << QRect(QPoint(2400, 100), PullFrame) << QPoint(1120, 100);
    QTest::newRow("mostly on the right monitor") << QRect(QPoint(1200, 100), PullFrame) << QPoint(-80, 100);
    QTest::newRow("off every monitor") << QRect(QPoint(3000, 100), PullFrame) << QPoint(3000, 100);
}

void tst_WindowPlacement::userPlace()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, expected);
    const Monitors right{ Plain1280, { QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024) } };
    QCOMPARE(WindowPlacement::UserPlaceOf(right, frame).offset, expected);
}

void tst_WindowPlacement::movedByUser_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("onFrame");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("popupMoved");
    QTest::addColumn<bool>("mainFormChanged");

    QTest::newRow("the manager's own move") << false << false << false << true << false << false;
    QTest::newRow("a drag") << true << false << false << true << true << true;
    QTest::newRow("from the keyboard") << false << true << false << true << true << true;
    // The end of a popup's drag; the main window's restore button.
    QTest::newRow("pointer left on the frame") << false << false << true << true << true << false;
    QTest::newRow("a drag of the maximized window") << true << false << false << false << true << false;
}

void tst_WindowPlacement::movedByUser()
{
    QFETCH(bool, button);
    QFETCH(bool, keyboard);
    QFETCH(bool, onFrame);
    QFETCH(bool, restored);
    QFETCH(bool, popupMoved);
    QFETCH(bool, mainFormChanged);
    const WindowPlacement::MoveCircumstances circumstances{ button, keyboard, onFrame };
    QCOMPARE(WindowPlacement::PopupMovedByUser(circumstances), popupMoved);
    QCOMPARE(WindowPlacement::MainFormChangedByUser(restored, circumstances), mainFormChanged);
}

void tst_WindowPlacement::keptOnScreens_data()
{
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");

    const QRect pinned(QPoint(1600, 359), PullFrame);
    QTest::newRow("still on the screen")
            << Monitors{ { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080) } } << pinned << pinned.topLeft();
    QTest::newRow("screen shrunk from 1920x1080 to 1024x768 under a shown popup")
            << Monitors{ { QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768) } } << pinned << QPoint(1024 - 202, 359);
    QTest::newRow("screen shrunk below it")
            << Monitors{ { QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 570) } } << QRect(QPoint(300, 500), PullFrame)
            << QPoint(300, 570 - 254);
    QTest::newRow("its monitor removed")
            << Monitors{ Plain1280 } << QRect(QPoint(2078, 331), PullFrame) << QPoint(1078, 331);
    QTest::newRow("monitors re-arranged, still on one")
            << Monitors{ Plain1280, { QRect(0, 1024, 1280, 1024), QRect(0, 1024, 1280, 1024) } }
            << QRect(QPoint(300, 1200), PullFrame) << QPoint(300, 1200);
    QTest::newRow("a taskbar added under it")
            << Monitors{ Taskbar1280 } << QRect(QPoint(500, 760), PullFrame) << QPoint(500, 994 - 254);
}

void tst_WindowPlacement::keptOnScreens()
{
    QFETCH(Monitors, monitors);
    QFETCH(QRect, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::KeptOnScreens(monitors, 0, frame), QRect(expected, frame.size()));
}

void tst_WindowPlacement::centredOver_data()
{
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("expected");

    // The instructions window's frame, 315 x 168.
    QTest::newRow("maximized main window")
            << Screen1280 << Screen1280 << QPoint((1280 - 315) / 2, (1024 - 168) / 2);
    QTest::newRow("restored main window on a second monitor")
            << QRect(1280, 0, 1280, 994) << QRect(1280, 0, 1280, 994) << QPoint(1280 + 482, 413);
    QTest::newRow("main window mostly off the screen")
            << QRect(-900, 800, 1000, 700) << Screen1280 << QPoint(0, 1024 - 168);
}

void tst_WindowPlacement::centredOver()
{
    QFETCH(QRect, over);
    QFETCH(QRect, workArea);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::CentredOver(over, QSize(315, 168), workArea), QRect(expected, QSize(315, 168)));
}

QTEST_APPLESS_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
