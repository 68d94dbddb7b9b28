// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "anchorrules.h"

#include <QtTest>

// Each test places a 50 × 40 child at (20, 30) in a 200 × 100 parent, sets its anchors through
// AnchorRules, and checks the geometry that the child has after the parent is resized.
class tst_AnchorRules : public QObject
{
    Q_OBJECT

private slots:
    void followsParentResize_data();
    void followsParentResize();
    void placeSetByCodeIsNewStart();
    void newParentIsWatched();
    void leftTopLeavesChildAlone();
};

void tst_AnchorRules::followsParentResize_data()
{
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QRect>("expected");

    // Child at (20, 30) 50 × 40 in a 200 × 100 parent grown to 300 × 160.
    QTest::newRow("left top") << int(akLeft | akTop) << QRect(20, 30, 50, 40);
    // Left and right both held: the right gap of 200 - 70 = 130 stays, so the width becomes 300 -
    // 130 - 20 = 150.
    QTest::newRow("left right top") << int(akLeft | akRight | akTop) << QRect(20, 30, 150, 40);
    // Only the right gap of 130 is kept, so x moves by the parent's 100 extra pixels to 120, and
    // the width stays 50.
    QTest::newRow("right top") << int(akRight | akTop) << QRect(120, 30, 50, 40);
    // Centre 45 of 200 becomes 67.5 of 300, a half rounded away from zero.
    QTest::newRow("top only") << int(akTop) << QRect(43, 30, 50, 40);
    // The bottom gap of 100 - 70 = 30 is kept, so the height grows to 160 - 30 - 30 = 100.
    QTest::newRow("left top bottom") << int(akLeft | akTop | akBottom) << QRect(20, 30, 50, 100);
    QTest::newRow("left bottom") << int(akLeft | akBottom) << QRect(20, 90, 50, 40);
    // Neither top nor bottom is set, so the vertical centre scales: 50 of 100 becomes 80 of 160,
    // and y = 80 - 20 = 60.
    QTest::newRow("left only") << int(akLeft) << QRect(20, 60, 50, 40);
    QTest::newRow("all four") << int(akLeft | akTop | akRight | akBottom) << QRect(20, 30, 150, 100);
    QTest::newRow("right bottom") << int(akRight | akBottom) << QRect(120, 90, 50, 40);
    // With no anchors, both axes centre as in the "top only" and "left only" rows.
    QTest::newRow("none") << 0 << QRect(43, 60, 50, 40);
}

void tst_AnchorRules::followsParentResize()
{
    QFETCH(int, anchors);
    QFETCH(QRect, expected);

    QWidget parent;
    parent.resize(200, 100);
    auto *child = new QWidget(&parent);
    child->setGeometry(20, 30, 50, 40);
    // Reading the anchors back must return exactly the flags that were set.
    AnchorRules::Set(child, TAnchors::fromInt(anchors));
    QCOMPARE(int(AnchorRules::Get(child)), anchors);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    parent.resize(300, 160);
    QCOMPARE(child->geometry(), expected);

    // Shrinking back must give the exact starting rectangle, so the half-pixel rounding from the
    // grown size is not carried over.
    parent.resize(200, 100);
    QCOMPARE(child->geometry(), QRect(20, 30, 50, 40));
}

void tst_AnchorRules::placeSetByCodeIsNewStart()
{
    QWidget parent;
    parent.resize(200, 100);
    auto *child = new QWidget(&parent);
    child->setGeometry(20, 30, 50, 40);
    AnchorRules::Set(child, akRight | akBottom);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    parent.resize(220, 110);
    // The right gap of 200 - 70 = 130 gives x = 220 - 130 - 50 = 40. The bottom gap of 30 gives y
    // = 110 - 30 - 40 = 40.
    QCOMPARE(child->pos(), QPoint(40, 40));
    child->move(10, 10);
    parent.resize(240, 120);
    // The move sets new gaps of 220 - 60 = 160 and 110 - 50 = 60, so x = 240 - 160 - 50 = 30 and y
    // = 120 - 60 - 40 = 20, not values taken from the first place.
    QCOMPARE(child->pos(), QPoint(30, 20));
}

void tst_AnchorRules::newParentIsWatched()
{
    QWidget first;
    first.resize(200, 100);
    QWidget second;
    second.resize(100, 50);
    auto *child = new QWidget(&first);
    child->setGeometry(20, 30, 50, 40);
    AnchorRules::Set(child, akLeft | akRight | akTop);

    child->setParent(&second);
    child->setGeometry(0, 0, 50, 40);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // The old parent no longer drives the child, so its width stays 50.
    first.resize(400, 100);
    QCOMPARE(child->width(), 50);
    second.resize(130, 50);
    // The new parent grows by 30, and the left-right anchors stretch the 50-pixel width by the
    // same amount.
    QCOMPARE(child->width(), 80);
}

void tst_AnchorRules::leftTopLeavesChildAlone()
{
    QWidget parent;
    parent.resize(200, 100);
    auto *child = new QWidget(&parent);
    child->setGeometry(20, 30, 50, 40);
    AnchorRules::Set(child, akLeft | akTop);
    // The default anchors give the child no helper objects.
    QVERIFY(child->findChildren<QObject *>().isEmpty());
    AnchorRules::Set(child, akRight);
    // Going through another anchor set and back to left-top must leave the child fixed again.
    AnchorRules::Set(child, akLeft | akTop);
    parent.resize(300, 160);
    QCOMPARE(child->geometry(), QRect(20, 30, 50, 40));
}

QTEST_MAIN(tst_AnchorRules)
#include "tst_anchorrules.moc"
