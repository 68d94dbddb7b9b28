// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardphotograph.h"
#include "jpegloader.h"
#include "windowplacement.h"

#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>

// Checks that BoardPhotograph::TakeScaled yields the resource photograph decoded and stretched to
// WindowPlacement::BoardBounds in three cases: a BoardPhotograph was constructed, its result was
// already taken once, or none was ever made. It also checks that a second live BoardPhotograph
// throws std::logic_error until the first is destroyed.
class tst_BoardPhotograph : public QObject
{
    Q_OBJECT

private slots:
    void scaledAsTheBoardShowsThem_data();
    void scaledAsTheBoardShowsThem();
    void oneDecodingAtATime();
};

void tst_BoardPhotograph::scaledAsTheBoardShowsThem_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("takenBefore");

    QTest::newRow("decoded on its own thread") << true << 0;
    QTest::newRow("taken once already") << true << 1;
    QTest::newRow("nothing started") << false << 0;
}

void tst_BoardPhotograph::scaledAsTheBoardShowsThem()
{
    QFETCH(bool, started);
    QFETCH(int, takenBefore);

    std::optional<BoardPhotograph> decoding;
    if (started)
        decoding.emplace();
    // With takenBefore 1 an earlier result is taken and dropped, and the next call must still
    // match.
    for (int i = 0; i < takenBefore; ++i)
        BoardPhotograph::TakeScaled();
    const QImage scaled = BoardPhotograph::TakeScaled();

    QFile file(QStringLiteral(":/board.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Data() must be the resource's bytes, so the reference image comes from the same file.
    QCOMPARE(BoardPhotograph::Data(), file.readAll());
    const QImage original = JpegLoader::decode(BoardPhotograph::Data());
    QCOMPARE(original.size(), QSize(545, 600));
    // IgnoreAspectRatio stretches the 545 x 600 picture to exactly BoardBounds' size rather than
    // fitting it.
    QCOMPARE(scaled, original.scaled(WindowPlacement::BoardBounds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A decoding that nobody takes ends with its owner, and only then can
// another one start.
void tst_BoardPhotograph::oneDecodingAtATime()
{
    auto first = std::make_unique<BoardPhotograph>();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, BoardPhotograph());
    // Destroying the untaken first is what lets second be constructed without throwing.
    first.reset();

    const BoardPhotograph second;
    QCOMPARE(BoardPhotograph::TakeScaled().size(), WindowPlacement::BoardBounds.size());
}

QTEST_MAIN(tst_BoardPhotograph)
#include "tst_boardphotograph.moc"
