// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "platformchoice.h"

#include <QtTest>

// Checks PlatformChoice::Choose on a table of environments: a platform the user asked for, the X11
// and Wayland display names, and whether each display opens. The two lambdas stand in for the
// display probes, recording every name they are asked about and answering with the row's xOpens or
// waylandOpens. Each row gives the expected platform, empty when none is chosen, and text the
// problem message must contain, empty when no problem may be reported.
class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void tst_PlatformChoice::choose_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xOpens");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("waylandOpens");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("problemNames");

    QTest::newRow("X11 display") << QByteArray() << QByteArray(":0") << true << QByteArray() << false
                                 << QByteArray("xcb") << QString();
    // With both displays opening, xcb is the one chosen.
    QTest::newRow("X11 before Wayland") << QByteArray() << QByteArray(":0") << true << QByteArray("wayland-0")
                                        << true << QByteArray("xcb") << QString();
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << false << QByteArray("wayland-0") << true
                                  << QByteArray("wayland") << QString();
    // An X11 display that fails to open falls through to a working Wayland display with no problem
    // reported.
    QTest::newRow("dead X11 display, Wayland") << QByteArray() << QByteArray(":9") << false
                                               << QByteArray("wayland-0") << true << QByteArray("wayland")
                                               << QString();
    // When nothing opens, the problem quotes the display name that failed.
    QTest::newRow("dead X11 display") << QByteArray() << QByteArray(":99") << false << QByteArray() << false
                                      << QByteArray() << QString("\":99\"");
    QTest::newRow("dead Wayland display") << QByteArray() << QByteArray() << false << QByteArray("wayland-7")
                                          << false << QByteArray() << QString("\"wayland-7\"");
    // With neither display name set, the problem mentions DISPLAY.
    QTest::newRow("no display") << QByteArray() << QByteArray() << false << QByteArray() << false
                                << QByteArray() << QString("DISPLAY");
    // Every row with a user-named platform expects an empty platform; offscreen and wayland report
    // no problem even without a display.
    QTest::newRow("user's offscreen") << QByteArray("offscreen") << QByteArray() << false << QByteArray()
                                      << false << QByteArray() << QString();
    QTest::newRow("user's Wayland") << QByteArray("wayland") << QByteArray(":0") << true << QByteArray() << false
                                    << QByteArray() << QString();
    QTest::newRow("user's X11") << QByteArray("xcb") << QByteArray(":0") << true << QByteArray("wayland-0")
                                << true << QByteArray() << QString();
    // With xcb asked for, a dead X11 display is reported even though Wayland would open.
    QTest::newRow("user's X11, dead display") << QByteArray("xcb") << QByteArray(":99") << false
                                              << QByteArray("wayland-0") << true << QByteArray()
                                              << QString("\":99\"");
    QTest::newRow("user's X11, no display") << QByteArray("xcb") << QByteArray() << false << QByteArray()
                                            << false << QByteArray() << QString("DISPLAY");
}

void tst_PlatformChoice::choose()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, display);
    QFETCH(bool, xOpens);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, waylandOpens);
    QFETCH(QByteArray, platform);
    QFETCH(QString, problemNames);

    QByteArrayList tried;
    const PlatformChoice::Choice choice = PlatformChoice::Choose(
            { qtPlatform, display, waylandDisplay,
              [&](const QByteArray &name) { tried << name; return xOpens; },
              [&](const QByteArray &name) { tried << name; return waylandOpens; } });
    QCOMPARE(choice.platform, platform);
    // The problem must be empty exactly when the row names nothing; otherwise it need only contain
    // the names, and is printed on failure.
    QCOMPARE(choice.problem.isEmpty(), problemNames.isEmpty());
    if (!problemNames.isEmpty())
        QVERIFY2(choice.problem.contains(problemNames), qPrintable(choice.problem));
    // Both lambdas append to one list, so this checks only that every probed name is one of the
    // two given, not which probe got it.
    for (const QByteArray &name : tried)
        QVERIFY(name == display || name == waylandDisplay);
}

QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
