// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "jpegloader.h"

#include <QtTest>

#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

namespace {

// The test's own pictures are written, and the built-in photograph is
// checked, with Qt's JPEG image plugin. The Qt built for the Windows
// cross build leaves it out (the program decodes with libjpeg-turbo
// itself); there the tests that need it say so and are skipped.
bool QtHasJpegPlugin()
{
    return QImageWriter::supportedImageFormats().contains("jpeg");
}

QByteArray encodeProgressive(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(100);
    writer.write(image);
    return data;
}

QImage blocks()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, QColor(200, 30, 30));
    painter.fillRect(32, 24, 32, 24, QColor(20, 60, 200));
    return image;
}

// The progressive frame header's height and width replaced.
QByteArray withSize(QByteArray jpeg, quint16 width, quint16 height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC2");
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

// A complete greyscale picture of one flat grey. Its Huffman tables hold a
// single one-bit code each, so every 8 x 8 block takes two zero bits and a
// large picture stays small.
QByteArray flatGrey(quint16 width, quint16 height)
{
    QByteArray data("\xFF\xD8");
    const auto segment = [&data](char marker, const QByteArray &body) {
        data += '\xFF';
        data += marker;
        data += char((body.size() + 2) >> 8);
        data += char((body.size() + 2) & 0xFF);
        data += body;
    };
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(16, 0);
    segment('\xDB', QByteArray(1, 0) + QByteArray(64, 1));
    QByteArray frame(5, 8);
    qToBigEndian(height, frame.data() + 1);
    qToBigEndian(width, frame.data() + 3);
    segment('\xC0', frame + QByteArray("\x01\x01\x11\x00", 4));
    segment('\xC4', QByteArray(1, 0x00) + oneCode);
    segment('\xC4', QByteArray(1, 0x10) + oneCode);
    segment('\xDA', QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    const qsizetype blocks = qsizetype((width + 7) / 8) * ((height + 7) / 8);
    data += QByteArray((blocks * 2 + 7) / 8, 0);
    data += "\xFF\xD9";
    return data;
}

} // namespace

class tst_JpegLoader : public QObject
{
    Q_OBJECT

private slots:
    void decodesProgressive();
    void builtInPhotograph();
    void badDataGivesEmptyPicture_data();
    void badDataGivesEmptyPicture();
    void sizeFromTheHeader_data();
    void sizeFromTheHeader();
};

void tst_JpegLoader::decodesProgressive()
{
    if (!QtHasJpegPlugin())
        QSKIP("Qt's JPEG image plugin is not installed");
    const QByteArray data = encodeProgressive(blocks());
    const QImage image = JpegLoader::decode(data);
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(image.format(), QImage::Format_RGB32);

    const auto near = [](QColor actual, QColor expected) {
        return qAbs(actual.red() - expected.red()) <= 4 && qAbs(actual.green() - expected.green()) <= 4
                && qAbs(actual.blue() - expected.blue()) <= 4 && actual.alpha() == 255;
    };
    QVERIFY(near(image.pixelColor(8, 8), QColor(200, 30, 30)));
    QVERIFY(near(image.pixelColor(48, 40), QColor(20, 60, 200)));
    QVERIFY(near(image.pixelColor(48, 8), Qt::white));
}

void tst_JpegLoader::builtInPhotograph()
{
    if (!QtHasJpegPlugin())
        QSKIP("Qt's JPEG image plugin is not installed");
    QFile file(":/board.jpg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();

    const QImage image = JpegLoader::fromResource(":/board.jpg");
    QCOMPARE(image.size(), QSize(545, 600));

    // Qt's own reader decodes with the same library and defaults, so the
    // pixels must agree exactly.
    const QImage reference = QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image, reference);
}

void tst_JpegLoader::badDataGivesEmptyPicture_data()
{
    if (!QtHasJpegPlugin())
        QSKIP("Qt's JPEG image plugin is not installed");
    QTest::addColumn<QByteArray>("data");

    const QByteArray good = encodeProgressive(blocks());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a this is not a photograph");
    QTest::newRow("header only") << good.left(20);
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QByteArray scrambled = good;
    for (qsizetype i = 200; i < scrambled.size() - 2; i += 7)
        scrambled[i] = char(0xFF);
    QTest::newRow("scrambled") << scrambled;
    // Found by fuzzing: eleven gigabytes were allocated for this header
    // before a single pixel was read.
    QTest::newRow("header claims 64015 x 44312") << withSize(good, 64015, 44312);
    QTest::newRow("complete picture beyond the allocation limit") << flatGrey(16384, 16384);
}

void tst_JpegLoader::badDataGivesEmptyPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(JpegLoader::decode(data).isNull());
}

void tst_JpegLoader::sizeFromTheHeader_data()
{
    if (!QtHasJpegPlugin())
        QSKIP("Qt's JPEG image plugin is not installed");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");

    const QByteArray good = encodeProgressive(blocks());
    QFile photograph(":/board.jpg");
    QVERIFY(photograph.open(QIODevice::ReadOnly));
    QTest::newRow("built-in photograph") << photograph.readAll() << QSize(545, 600);
    QTest::newRow("progressive") << good << QSize(64, 48);
    // Only the header is read.
    QTest::newRow("truncated after the header") << good.left(good.size() / 2) << QSize(64, 48);
    QTest::newRow("empty") << QByteArray() << QSize();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a this is not a photograph") << QSize();
    QTest::newRow("header cut short") << good.left(20) << QSize();
    QTest::newRow("header claims 64015 x 44312") << withSize(good, 64015, 44312) << QSize();
}

void tst_JpegLoader::sizeFromTheHeader()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QCOMPARE(JpegLoader::size(data), size);
}

QTEST_MAIN(tst_JpegLoader)
#include "tst_jpegloader.moc"
