// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "windowplacement.h"

#include <QtTest>

using WindowPlacement::MainFormPlace;
using WindowPlacement::Monitor;
using Monitors = QList<Monitor>;
using OptionalPoint = std::optional<QPoint>;

Q_DECLARE_METATYPE(Monitor)
Q_DECLARE_METATYPE(MainFormPlace)
Q_DECLARE_METATYPE(OptionalPoint)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void restoredMainForm_data();
    void restoredMainForm();
    void centredBoard_data();
    void centredBoard();
    void popupDesignedPlace_data();
    void popupDesignedPlace();
    void popupFrame_data();
    void popupFrame();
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
// where the client area stands below the caption and menu bar.
const QPoint PullDesigned(798, 331);
const QSize PullFrame(202, 254);
const QPoint MaximizedClient(0, 44);

MainFormPlace Maximized(int monitor = 0, QPoint client = MaximizedClient)
{
    return { monitor, client, client };
}

} // namespace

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
    QTest::addColumn<QPoint>("expected");

    const QSize board = WindowPlacement::BoardBounds.size();
    QTest::newRow("maximized at 1280x1024") << QSize(1280, 1024) << QSize(1280, 980) << QPoint(340, 181);
    // Centred on the outer size, frame, caption and menu bar included.
    QTest::newRow("laid-out bounds, a plain parent") << QSize(873, 712) << QSize(873, 712) << QPoint(136, 25);
    // Centred on 737 the board would end 9 rows below a client area 690
    // high; it is moved up into it.
    QTest::newRow("restored, centred board past the client area")
            << QSize(875, 737) << QSize(873, 690) << QPoint(137, 29);
    QTest::newRow("client area exactly the board") << QSize(620, 720) << board << QPoint(0, 0);
    // A parent smaller than the board: centred, truncated toward zero.
    QTest::newRow("parent one pixel narrower") << QSize(599, 700) << QSize(599, 700) << QPoint(0, 19);
    QTest::newRow("parent three pixels narrower") << QSize(597, 700) << QSize(597, 700) << QPoint(-1, 19);
    QTest::newRow("800x480, client area lower than the board")
            << QSize(800, 480) << QSize(800, 436) << QPoint(100, -90);
}

void tst_WindowPlacement::centredBoard()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, client);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::CentredBoard(outer, client, WindowPlacement::BoardBounds.size()), expected);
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
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<MainFormPlace>("main");
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<OptionalPoint>("user");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    const Monitors one{ Plain1280 };
    QTest::newRow("maximized at 1280x1024")
            << one << Maximized() << PullDesigned << OptionalPoint() << PullFrame << PullDesigned;
    // Restored to its work area and moved by the user to 350,250, the
    // client area (4 pixels in from the left of a frame and 2 pixels lower
    // down than when maximized) stands 354,252 from where it stands
    // maximized: so does the popup.
    QTest::newRow("restored and moved")
            << one << MainFormPlace{ 0, QPoint(354, 296), MaximizedClient } << QPoint(400, 300) << OptionalPoint()
            << PullFrame << QPoint(754, 552);
    QTest::newRow("restored and moved, kept on the screen's right edge")
            << one << MainFormPlace{ 0, QPoint(354, 296), MaximizedClient } << PullDesigned << OptionalPoint()
            << PullFrame << QPoint(1078, 583);
    QTest::newRow("re-maximized")
            << one << Maximized() << PullDesigned << OptionalPoint() << PullFrame << PullDesigned;
    const Monitors right{ Plain1280, { QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor to the right")
            << right << Maximized(1, QPoint(1280, 44)) << PullDesigned << OptionalPoint() << PullFrame
            << QPoint(1280 + 798, 331);
    const Monitors left{ Plain1280, { QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor to the left")
            << left << Maximized(1, QPoint(-1280, 44)) << PullDesigned << OptionalPoint() << PullFrame
            << QPoint(798 - 1280, 331);
    const Monitors above{ Plain1280, { QRect(0, -1024, 1280, 1024), QRect(0, -1024, 1280, 1024) } };
    QTest::newRow("maximized on a second monitor above")
            << above << Maximized(1, QPoint(0, 44 - 1024)) << PullDesigned << OptionalPoint() << PullFrame
            << QPoint(798, 331 - 1024);
    QTest::newRow("restored on the second monitor, moved on it")
            << right << MainFormPlace{ 1, QPoint(1280 + 104, 94), QPoint(1280, 44) } << QPoint(400, 300)
            << OptionalPoint() << PullFrame << QPoint(1280 + 504, 350);
    QTest::newRow("taskbar at the bottom")
            << Monitors{ Taskbar1280 } << Maximized() << QPoint(798, 900) << OptionalPoint() << PullFrame
            << QPoint(798, 994 - 254);
    const Monitors small{ { QRect(0, 0, 800, 480), QRect(0, 0, 800, 480) } };
    QTest::newRow("800x480") << small << Maximized() << PullDesigned << OptionalPoint() << PullFrame
                             << QPoint(800 - 202, 480 - 254);
    // Before the manager has told the frame, the client area's size is
    // all there is to keep on the screen; once told, the whole frame is.
    QTest::newRow("frame extents unknown")
            << Monitors{ Taskbar1280 } << Maximized() << QPoint(798, 800) << OptionalPoint() << QSize(194, 230)
            << QPoint(798, 994 - 230);
    QTest::newRow("frame extents known")
            << Monitors{ Taskbar1280 } << Maximized() << QPoint(798, 800) << OptionalPoint() << PullFrame
            << QPoint(798, 994 - 254);
    // Its caption stays on the work area, where the user can take it.
    QTest::newRow("work area smaller than the popup")
            << Monitors{ { QRect(0, 0, 240, 200), QRect(0, 30, 240, 170) } } << Maximized() << QPoint(100, 100)
            << OptionalPoint() << QSize(250, 254) << QPoint(0, 30);
    QTest::newRow("user's place")
            << one << Maximized() << PullDesigned << OptionalPoint(QPoint(100, 600)) << PullFrame
            << QPoint(100, 600);
    QTest::newRow("user's place over the taskbar")
            << Monitors{ Taskbar1280 } << Maximized() << PullDesigned << OptionalPoint(QPoint(1100, 900))
            << PullFrame << QPoint(1078, 994 - 254);
    QTest::newRow("user's place on the other monitor")
            << right << Maximized() << PullDesigned << OptionalPoint(QPoint(2400, 100)) << PullFrame
            << QPoint(2560 - 202, 100);
    QTest::newRow("user's place on a monitor that has gone")
            << one << Maximized() << PullDesigned << OptionalPoint(QPoint(2400, 100)) << PullFrame
            << QPoint(1078, 100);
}

void tst_WindowPlacement::popupFrame()
{
    QFETCH(Monitors, monitors);
    QFETCH(MainFormPlace, main);
    QFETCH(QPoint, designed);
    QFETCH(OptionalPoint, user);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::PopupFrame(monitors, main, designed, user, size), QRect(expected, size));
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
