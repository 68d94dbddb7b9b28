// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "rawpicture.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Every pixel differs from its neighbours, and some are see-through.
QImage Picture(QImage::Format format)
{
    // Pixels are set in ARGB32 and then converted, so every format starts from the same picture;
    // formats without alpha lose the 128 of column 3.
    QImage picture(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(30 * x, 50 * y, 7 * x * y, x == 3 ? 128 : 255));
    return picture.convertToFormat(format);
}

// Twelve bytes of little-endian width, height and format: good.mid(12) below takes the pixels
// after a header of that length in the encoded data.
QByteArray Header(quint32 width, quint32 height, quint32 format)
{
    QByteArray header(12, Qt::Uninitialized);
    qToLittleEndian<quint32>(width, header.data());
    qToLittleEndian<quint32>(height, header.data() + 4);
    qToLittleEndian<quint32>(format, header.data() + 8);
    return header;
}

} // namespace

class tst_RawPicture : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedDataGivesNoPicture_data();
    void damagedDataGivesNoPicture();
};

void tst_RawPicture::roundTrip_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("decoded");

    for (const QImage::Format format :
         { QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied }) {
        const QImage picture = Picture(format);
        // These three formats must come back in the same format they went in.
        QTest::addRow("format %d kept", int(format)) << picture << picture;
    }
    const QImage opaque = Picture(QImage::Format_RGB888);
    // A three-byte opaque format is expected back widened to RGB32.
    QTest::newRow("opaque stored as RGB32") << opaque << opaque.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = Picture(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8);
    // An indexed picture with half-transparent colours is expected back as ARGB32, with its alpha
    // kept.
    QTest::newRow("see-through stored as ARGB32") << indexed << indexed.convertToFormat(QImage::Format_ARGB32);
}

void tst_RawPicture::roundTrip()
{
    QFETCH(QImage, picture);
    QFETCH(QImage, decoded);

    const QImage result = RawPicture::decode(RawPicture::encode(picture));
    QCOMPARE(result.format(), decoded.format());
    QCOMPARE(result, decoded);
}

void tst_RawPicture::damagedDataGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray good = RawPicture::encode(Picture(QImage::Format_RGB32));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << good.left(11);
    // Decoding needs the exact length: one byte short or one byte extra both give no picture.
    QTest::newRow("pixels cut short") << good.chopped(1);
    QTest::newRow("bytes after the pixels") << good + '\0';
    QTest::newRow("no width") << Header(0, 5, QImage::Format_RGB32);
    // RGB16 has two bytes per pixel, so the four-byte pixels that follow do not match the header.
    QTest::newRow("format of another pixel size") << Header(7, 5, QImage::Format_RGB16) + good.mid(12);
    QTest::newRow("no format") << Header(7, 5, 0) + good.mid(12);
    // Four gigabytes and more: the sizes must not wrap round to the data's.
    QTest::newRow("header claims 65536 x 65536") << Header(65536, 65536, QImage::Format_RGB32) + good.mid(12);
    // This is only a header for 16384 × 16384 × 4 bytes, 1 GiB, with no pixels after it.
    QTest::newRow("beyond the allocation limit") << Header(16384, 16384, QImage::Format_RGB32);
}

void tst_RawPicture::damagedDataGivesNoPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(RawPicture::decode(data).isNull());
}

QTEST_MAIN(tst_RawPicture)
#include "tst_rawpicture.moc"
