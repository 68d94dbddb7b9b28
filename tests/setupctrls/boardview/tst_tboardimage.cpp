// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "jpegloader.h"
#include "pendingpaint.h"
#include "placementinputs.h"
#include "tboardimage.h"
#include "windowplacement.h"

#include <QtTest>

namespace {

// Counts the paints that reach the control, so that a setter's "nothing
// happens" can be told from "a repaint was scheduled".
class CountingBoardImage : public TBoardImage
{
public:
    using TBoardImage::TBoardImage;
    // Set to 0 by the test before a setter call and read afterwards, so only paints after that
    // point are counted.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        TBoardImage::paintEvent(event);
    }
};

// Notes where it stood at each of its paints.
class PlacedBoardImage : public TBoardImage
{
public:
    using TBoardImage::TBoardImage;
    // Records pos() at each paint; its first entry is where the board stood when first painted.
    QList<QPoint> paintedAt;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        paintedAt << pos();
        TBoardImage::paintEvent(event);
    }
};

// Reads the test photograph from the Qt resource ":/board.jpg"; if it cannot be opened the result
// is an empty array.
QByteArray photographData()
{
    QFile file(QStringLiteral(":/board.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A uniform picture for tests where only its size matters.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 40));
    return image;
}

// Where the board goes is the placement model's answer for its window as
// the window's placement inputs see it (the model's table has the
// arithmetic); the board has to go there before it is first painted.
QPoint CentredIn(QWidget *window, const QSize &board)
{
    // PlacementInputs::Of(window)->State().main gives what the placement model needs for the
    // window, and CentredBoard turns that into the board's top-left corner.
    return WindowPlacement::CentredBoard(PlacementInputs::Of(window)->State().main, board);
}

} // namespace

class tst_TBoardImage : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults();
    void centresOnParentOuterSize_data();
    void centresOnParentOuterSize();
    void originIsTheFirstPaintPosition();
    void pictureRect_data();
    void pictureRect();
    void aspectRatioAndAutoSize();
    void pictureWithoutGraphic_data();
    void pictureWithoutGraphic();
    void jpegPictureIsDecodedWhenNeeded();
    void opaqueFlag_data();
    void opaqueFlag();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void backgroundIsWhatIsPainted();
    void scaledCopyIsDrawnOnlyWhereItFits_data();
    void scaledCopyIsDrawnOnlyWhereItFits();
};

void tst_TBoardImage::constructorDefaults()
{
    TBoardImage board;
    // A new board is 105 x 105, auto-sizes, scales, centres on its form, has aspect ratio 1.0 and
    // no First or menu.
    QCOMPARE(board.size(), QSize(105, 105));
    QVERIFY(board.AutoSize());
    QVERIFY(board.Scale());
    QVERIFY(board.CenterOnForm());
    QVERIFY(!board.Stretch());
    QVERIFY(!board.Center());
    QVERIFY(!board.Transparent());
    QVERIFY(!board.OriginSaved());
    QCOMPARE(board.AspectRatio(), 1.0);
    QCOMPARE(board.First(), nullptr);
    QCOMPARE(board.Menu(), nullptr);
    QVERIFY(!board.ForwardPaletteChange());
}

void tst_TBoardImage::centresOnParentOuterSize_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QSize>("boardSize");

    // The rows run from a form larger than the board, through an exact fit, to forms smaller by 1,
    // 3 and more pixels, so odd and negative offsets are covered.
    QTest::newRow("stored main window") << QSize(873, 712) << QSize(600, 661);
    QTest::newRow("exact fit") << QSize(600, 661) << QSize(600, 661);
    QTest::newRow("one narrower") << QSize(599, 660) << QSize(600, 661);
    QTest::newRow("three narrower") << QSize(597, 658) << QSize(600, 661);
    QTest::newRow("much narrower") << QSize(500, 600) << QSize(600, 661);
}

void tst_TBoardImage::centresOnParentOuterSize()
{
    QFETCH(QSize, parentSize);
    QFETCH(QSize, boardSize);

    QWidget form;
    form.resize(parentSize);
    auto *board = new PlacedBoardImage(&form);
    // AutoSize is off so that the size given to setGeometry stays and only the position is left to
    // the board.
    board->SetAutoSize(false);
    board->setGeometry(QRect(QPoint(142, 2), boardSize));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint expected = CentredIn(&form, boardSize);
    QTRY_COMPARE(board->pos(), expected);
    // Placed before it is painted, so that nothing of it is ever painted
    // anywhere else.
    QTRY_VERIFY(!board->paintedAt.isEmpty());
    // The first paint already happens at the centred position.
    QCOMPARE(board->paintedAt.first(), expected);
}

void tst_TBoardImage::originIsTheFirstPaintPosition()
{
    QWidget form;
    form.resize(873, 712);
    auto *board = new TBoardImage(&form);
    board->SetAutoSize(false);
    board->setGeometry(142, 2, 600, 661);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(board->OriginSaved());
    QTRY_COMPARE(board->pos(), CentredIn(&form, board->size()));
    QVERIFY(board->pos() != QPoint(142, 2));
    // OriginLeft and OriginTop hold the position the board had before its first paint, (142, 2),
    // not the centred one.
    QCOMPARE(board->OriginLeft(), 142);
    QCOMPARE(board->OriginTop(), 2);

    // Centred again, it keeps its origin.
    const QPoint first = board->pos();
    // Resizing the form centres the board again at a new place, but the origin is not overwritten.
    form.resize(700, 700);
    QTRY_COMPARE(board->pos(), CentredIn(&form, board->size()));
    QVERIFY(board->pos() != first);
    QCOMPARE(board->OriginLeft(), 142);
    QCOMPARE(board->OriginTop(), 2);
}

void tst_TBoardImage::pictureRect_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("center");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("expected");

    // Stretch fills the control. Centred, the 545 x 600 picture sits at ((542 - 545) / 2, (661 -
    // 600) / 2) = (-1, 30) with integer division truncating toward zero, and in a 544-wide control
    // at (544 - 545) / 2 = 0; uncentred it sits at the top left.
    QTest::newRow("stretch") << true << true << 600 << QRect(0, 0, 600, 661);
    QTest::newRow("centre, 3 narrower") << false << true << 542 << QRect(-1, 30, 545, 600);
    QTest::newRow("centre, 1 narrower") << false << true << 544 << QRect(0, 30, 545, 600);
    QTest::newRow("top left") << false << false << 542 << QRect(0, 0, 545, 600);
}

void tst_TBoardImage::pictureRect()
{
    QFETCH(bool, stretch);
    QFETCH(bool, center);
    QFETCH(int, width);
    QFETCH(QRect, expected);

    TBoardImage board;
    board.SetAutoSize(false);
    board.SetPicture(picture(545, 600));
    board.resize(width, 661);
    board.SetStretch(stretch);
    board.SetCenter(center);
    QCOMPARE(board.PictureRect(), expected);
}

void tst_TBoardImage::aspectRatioAndAutoSize()
{
    TBoardImage board;
    board.move(7, 9);
    board.SetPicture(picture(545, 600));
    // AspectRatio is height over width, 600 / 545; with AutoSize on the control takes the
    // picture's size and keeps its position (7, 9).
    QCOMPARE(board.AspectRatio(), 600.0 / 545.0);
    QCOMPARE(board.geometry(), QRect(7, 9, 545, 600));

    board.SetAutoSize(false);
    board.resize(600, 661);
    // With AutoSize off the size stays, while the ratio follows the new picture: 50 / 100 = 0.5.
    board.SetPicture(picture(100, 50));
    QCOMPARE(board.AspectRatio(), 0.5);
    QCOMPARE(board.size(), QSize(600, 661));
}

void tst_TBoardImage::pictureWithoutGraphic_data()
{
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("empty picture") << false;
    QTest::newRow("JPEG data that cannot be read") << true;
}

void tst_TBoardImage::pictureWithoutGraphic()
{
    QFETCH(bool, jpeg);

    TBoardImage board;
    board.SetStretch(true);
    board.SetPicture(picture(545, 600));
    QVERIFY(board.testAttribute(Qt::WA_OpaquePaintEvent));

    if (jpeg)
        board.SetJpegPicture("GIF89a this is not a photograph", [] { return picture(600, 661); });
    else
        board.SetPicture(QImage());
    QVERIFY(board.Picture().isNull());
    QVERIFY(!board.testAttribute(Qt::WA_OpaquePaintEvent));
    // The ratio from the previous picture is kept, CanAutoSize reports 0 x 0, and the background
    // falls back to the palette's Button colour.
    QCOMPARE(board.AspectRatio(), 600.0 / 545.0);
    int width = board.width();
    int height = board.height();
    QVERIFY(board.CanAutoSize(width, height));
    QCOMPARE(QSize(width, height), QSize(0, 0));
    QImage background = board.Background(QRect(0, 0, 4, 4));
    QCOMPARE(background.pixelColor(1, 1), board.palette().color(QPalette::Button));
}

// Held as its data, a JPEG picture has its size from the header and its
// pixels decoded when they are asked for or drawn.
void tst_TBoardImage::jpegPictureIsDecodedWhenNeeded()
{
    const QByteArray data = photographData();
    // The resource photograph decodes to 545 x 600, the size the ratio and geometry checks below
    // expect.
    const QImage decoded = JpegLoader::decode(data);
    QCOMPARE(decoded.size(), QSize(545, 600));

    TBoardImage board;
    board.SetCenterOnForm(false);
    board.move(7, 9);
    // A null copy function is accepted; size, ratio and the opaque flag are set from the data
    // before any pixel is drawn.
    board.SetJpegPicture(data, nullptr);
    QCOMPARE(board.AspectRatio(), 600.0 / 545.0);
    QCOMPARE(board.geometry(), QRect(7, 9, 545, 600));
    QVERIFY(board.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(board.Picture(), decoded);
    QCOMPARE(board.grab().toImage().convertToFormat(QImage::Format_RGB32), decoded);
}

void tst_TBoardImage::opaqueFlag_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("opaque");

    // In a 150 x 150 control the board is opaque when the picture covers it, stretched or at 200 x
    // 200, but not when a 100-wide picture leaves a gap or when Transparent is set.
    QTest::newRow("stretched") << true << false << QSize(10, 10) << true;
    QTest::newRow("covers the control") << false << false << QSize(200, 200) << true;
    QTest::newRow("smaller than the control") << false << false << QSize(100, 200) << false;
    QTest::newRow("transparent") << true << true << QSize(200, 200) << false;
}

void tst_TBoardImage::opaqueFlag()
{
    QFETCH(bool, stretch);
    QFETCH(bool, transparent);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, opaque);

    TBoardImage board;
    board.SetAutoSize(false);
    board.resize(150, 150);
    board.SetStretch(stretch);
    board.SetTransparent(transparent);
    board.SetPicture(picture(pictureSize.width(), pictureSize.height()));
    QCOMPARE(board.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
}

void tst_TBoardImage::settersRepaintOnlyOnChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("Stretch") << "Stretch";
    QTest::newRow("Center") << "Center";
    QTest::newRow("Transparent") << "Transparent";
    QTest::newRow("Scale") << "Scale";
}

void tst_TBoardImage::settersRepaintOnlyOnChange()
{
    QFETCH(QString, property);
    // The name goes to QObject::property and setProperty, so each row goes through the property
    // system by name.
    const QByteArray name = property.toLatin1();

    CountingBoardImage board;
    board.SetCenterOnForm(false);
    board.SetAutoSize(false);
    board.SetPicture(picture(50, 50));
    board.resize(100, 100);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QTRY_VERIFY(board.paints > 0);

    const bool current = board.property(name).toBool();
    board.paints = 0;
    // Setting the value it already has must leave the count at 0 once PaintPending has run;
    // flipping it must bring a paint.
    board.setProperty(name, current);
    PaintPending(&board);
    QCOMPARE(board.paints, 0);

    board.setProperty(name, !current);
    QTRY_VERIFY(board.paints > 0);
}

void tst_TBoardImage::backgroundIsWhatIsPainted()
{
    // Each pixel's colour depends on its x and y, so a region taken from the wrong place or scale
    // would not match.
    QImage source(545, 600, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));

    TBoardImage board;
    board.SetCenterOnForm(false);
    board.SetAutoSize(false);
    board.SetStretch(true);
    board.SetPicture(source);
    board.resize(600, 661);

    const QImage painted = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(177, 0, 251, 41);
    // Background of a region equals that region of what grab painted, here a 251 x 41 strip at
    // (177, 0) of the stretched picture.
    QCOMPARE(board.Background(area), painted.copy(area));
}

void tst_TBoardImage::scaledCopyIsDrawnOnlyWhereItFits_data()
{
    QTest::addColumn<QSize>("copySize");
    QTest::addColumn<qreal>("copyRatio");
    QTest::addColumn<bool>("drawn");

    // The copy is drawn only when its size matches the 600 x 661 control and its pixel ratio is 1;
    // otherwise the decoded JPEG is smooth-scaled to the control's size.
    QTest::newRow("the control's size") << QSize(600, 661) << 1.0 << true;
    QTest::newRow("another size") << QSize(545, 600) << 1.0 << false;
    QTest::newRow("another pixel ratio") << QSize(600, 661) << 2.0 << false;
}

// The copy is asked for once, when first drawn. A copy that is not drawn at
// its own size would be drawn scaled once more, or cut off.
void tst_TBoardImage::scaledCopyIsDrawnOnlyWhereItFits()
{
    QFETCH(QSize, copySize);
    QFETCH(qreal, copyRatio);
    QFETCH(bool, drawn);

    const QByteArray data = photographData();
    // Unlike any scaling of the photograph, so that it shows where it is
    // drawn.
    QImage copy(copySize, QImage::Format_RGB32);
    copy.fill(qRgb(200, 0, 0));
    copy.setDevicePixelRatio(copyRatio);

    TBoardImage board;
    board.SetCenterOnForm(false);
    board.SetAutoSize(false);
    board.SetStretch(true);
    board.resize(600, 661);
    int asked = 0;
    board.SetJpegPicture(data, [&] {
        ++asked;
        return copy;
    });
    // Setting the picture does not ask for the copy yet.
    QCOMPARE(asked, 0);

    const QImage painted = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    board.grab();
    // Two grabs ask for the copy only once.
    QCOMPARE(asked, 1);
    const QImage expected = drawn ? copy
                                  : JpegLoader::decode(data).scaled(600, 661, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
    QCOMPARE(painted, expected.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(tst_TBoardImage)
#include "tst_tboardimage.moc"
