// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardfixture.h"
#include "ringpictures.h"

#include <QtTest>

#include <functional>

class tst_RingsAhead : public QObject
{
    Q_OBJECT

private slots:
    void circlesPaintWhatLiesBeneathThem_data();
    void circlesPaintWhatLiesBeneathThem();
};

using Change = std::function<void(BoardFixture &, TBoardHighlight *)>;
// Registers the std::function type with the meta-type system, which QTest data columns need.
Q_DECLARE_METATYPE(Change)

void tst_RingsAhead::circlesPaintWhatLiesBeneathThem_data()
{
    QTest::addColumn<Change>("change");

    // Only the first row leaves the pictures shaded ahead still matching the first paint. The
    // others move, recolour or change what lies under the left circle.
    QTest::newRow("nothing changed since the shading") << Change([](BoardFixture &, TBoardHighlight *) {});
    QTest::newRow("photograph replaced") << Change([](BoardFixture &fixture, TBoardHighlight *) {
        // The mirrored picture differs from the one shaded ahead under the side circles.
        fixture.Board->SetPicture(BoardFixture::Photograph().mirrored(true, false));
    });
    QTest::newRow("circle moved") << Change([](BoardFixture &, TBoardHighlight *circle) {
        circle->move(circle->pos() + QPoint(7, 3));
    });
    QTest::newRow("circle of another kind") << Change([](BoardFixture &, TBoardHighlight *circle) {
        circle->SetHighlightType(TBoardHighlight::htCalibration);
    });
}

// Pictures shaded ahead are taken only where they show exactly what the
// circle would shade at its first paint; two circles of one size and kind
// in different places must not swap theirs.
void tst_RingsAhead::circlesPaintWhatLiesBeneathThem()
{
    QFETCH(Change, change);

    BoardFixture fixture;
    TBoardHighlight *settings = fixture.Add(QStringLiteral("&Settings spot"), TBoardHighlight::htSettings,
                                            QRect(177, 0, 251, 41));
    // The two side circles share one size and kind, so only their positions tell their pictures
    // apart.
    TBoardHighlight *left = fixture.Add(QStringLiteral("Left"), TBoardHighlight::htOptions, QRect(0, 60, 121, 479));
    TBoardHighlight *right = fixture.Add(QStringLiteral("Right"), TBoardHighlight::htOptions,
                                         QRect(480, 56, 121, 479));
    // ShadeRingsAhead returns a callable, run here on the current picture before the change and
    // before the board is shown.
    fixture.Board->ShadeRingsAhead()(fixture.Board->Picture());
    change(fixture, left);
    QVERIFY(fixture.ShowAndPrepare());

    // Each idle picture must equal a fresh shading of what lies beneath the circle now. It is
    // converted first so that the stored format cannot affect the comparison.
    for (const TBoardHighlight *circle : { settings, left, right }) {
        QImage expected = fixture.Board->Background(circle->geometry());
        RingPictures::ShadeRing(expected, circle->RingColor(), circle->IdleStrength(), false);
        QCOMPARE(circle->IdleBitmap().convertToFormat(QImage::Format_RGB32), expected);
    }
}

QTEST_MAIN(tst_RingsAhead)
#include "tst_ringsahead.moc"
