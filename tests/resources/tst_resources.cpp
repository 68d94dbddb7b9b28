// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// An unopenable file gives an empty array, which each test's first size check turns into a
// failure.
QByteArray readResource(const char *name)
{
    QFile file(QStringLiteral(SOURCE_DIR "/resources/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Offsets come from the files themselves: one past the end reads as 0, so
// that a damaged file fails its comparisons instead of reading outside it.
template<typename T>
T littleEndianAt(const QByteArray &bytes, int at)
{
    // This rejects any offset with fewer than sizeof(T) bytes after it. In a 54-byte file, le32 at
    // 50 reads bytes 50 to 53, and at 51 it gives 0.
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(T)))
        return 0;
    return qFromLittleEndian<T>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return littleEndianAt<quint16>(bytes, at);
}

quint32 le32(const QByteArray &bytes, int at)
{
    return littleEndianAt<quint32>(bytes, at);
}

// The fields are filled as far as decoding got. failed and error are set only by probeErrorExit.
struct JpegReport
{
    bool failed = false;
    char error[JMSG_LENGTH_MAX] = {};
    int warnings = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    bool arithmetic = false;
    bool jfif = false;
    bool exif = false;
    int rowsRead = 0;
    double meanRed = 0;
    double meanGreen = 0;
    double meanBlue = 0;
};

// base must come first: libjpeg holds a pointer to base, and the callbacks cast that pointer back
// to the whole struct to reach escape and report.
struct ProbeErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf escape;
    JpegReport *report;
};

// libjpeg's default error exit ends the process. This one instead records the formatted message
// and jumps back to the setjmp in probeJpeg.
void probeErrorExit(j_common_ptr cinfo)
{
    auto *mgr = reinterpret_cast<ProbeErrorManager *>(cinfo->err);
    mgr->report->failed = true;
    cinfo->err->format_message(cinfo, mgr->report->error);
    std::longjmp(mgr->escape, 1);
}

// Level -1 is a warning, that is, damaged or suspicious data that libjpeg
// works round; higher levels are trace messages.
void probeMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++reinterpret_cast<ProbeErrorManager *>(cinfo->err)->report->warnings;
}

// Reads the header and decodes every scan line; `box` (in the picture's
// pixels) is the area whose mean colour the report gives.
JpegReport probeJpeg(const QByteArray &bytes, const QRect &box)
{
    JpegReport report;
    jpeg_decompress_struct cinfo{};
    ProbeErrorManager mgr{};
    cinfo.err = jpeg_std_error(&mgr.base);
    mgr.base.error_exit = probeErrorExit;
    mgr.base.emit_message = probeMessage;
    mgr.report = &report;
    std::vector<JSAMPLE> row;
    double sums[3] = {0, 0, 0};
    long samples = 0;

    // setjmp returns 0 on the way in. After probeErrorExit jumps, it returns nonzero, the
    // decompressor is destroyed and the partial report is returned.
    if (setjmp(mgr.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return report;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    // APP1 markers are kept, up to 0xFFFF bytes each, so the loop below can look for the Exif
    // identifier in them.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    report.width = int(cinfo.image_width);
    report.height = int(cinfo.image_height);
    report.components = cinfo.num_components;
    report.progressive = cinfo.progressive_mode;
    report.arithmetic = cinfo.arith_code;
    report.jfif = cinfo.saw_JFIF_marker;
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6
            && QByteArray(reinterpret_cast<const char *>(m->data), 6) == QByteArray("Exif\0\0", 6))
            report.exif = true;
    }

    // RGB output puts three bytes per pixel in each row, which the x * 3 + c indexing relies on.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    row.resize(std::size_t(cinfo.output_width) * cinfo.output_components);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // y is taken before the read because jpeg_read_scanlines advances output_scanline.
        const int y = int(cinfo.output_scanline);
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;
        ++report.rowsRead;
        // Rows outside the box are still decoded and counted, so rowsRead reaches the height
        // whatever the box.
        if (y < box.top() || y > box.bottom())
            continue;
        // An empty QRect has right -1 and bottom -1, so photographFormat's probe sums nothing and
        // its means stay 0.
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int c = 0; c < 3; ++c)
                sums[c] += row[std::size_t(x) * 3 + c];
            ++samples;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // For the 80 x 12 table box, samples is 960, and each mean is a channel's sum divided by 960.
    if (samples) {
        report.meanRed = sums[0] / samples;
        report.meanGreen = sums[1] / samples;
        report.meanBlue = sums[2] / samples;
    }
    return report;
}

} // namespace

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void photographFormat();
    void photographDecodesCleanly_data();
    void photographDecodesCleanly();
    void polarityBitmap();
    void icon();
};

void tst_Resources::photographFormat()
{
    const QByteArray jpeg = readResource("board.jpg");
    QVERIFY(!jpeg.isEmpty());
    // The band is 81920 to 143360 bytes.
    QVERIFY2(jpeg.size() > 80 * 1024 && jpeg.size() < 140 * 1024, qPrintable(QString::number(jpeg.size())));

    const JpegReport r = probeJpeg(jpeg, {});
    QVERIFY2(!r.failed, r.error);
    QCOMPARE(r.width, 545);
    QCOMPARE(r.height, 600);
    QCOMPARE(r.components, 3);
    QVERIFY(r.progressive);
    QVERIFY(!r.arithmetic); // SOF2: progressive with Huffman coding
    QVERIFY(jpeg.contains(QByteArray("\xFF\xC2", 2)));
    QVERIFY(r.jfif);
    QVERIFY(r.exif);
}

// The mean colour of a few areas shows that the picture is the card on a
// white table and that it was decoded in full, not only its first scans.
void tst_Resources::photographDecodesCleanly_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("green");

    // Boxes are in pixels of the 545 x 600 picture. The table box covers rows 586 to 597, inside
    // the last rows decoded.
    QTest::newRow("table below the board") << QRect(10, 586, 80, 12) << false;
    QTest::newRow("board above the chip") << QRect(170, 60, 200, 80) << true;
    QTest::newRow("board by the lower edge") << QRect(160, 440, 30, 30) << true;
}

void tst_Resources::photographDecodesCleanly()
{
    QFETCH(QRect, box);
    QFETCH(bool, green);

    const JpegReport r = probeJpeg(readResource("board.jpg"), box);
    QVERIFY2(!r.failed, r.error);
    QCOMPARE(r.warnings, 0);
    // 600 rows read equals the height, so decoding ran to the end rather than stopping after the
    // first scans.
    QCOMPARE(r.rowsRead, 600);
    if (green) {
        // Green areas need green above red by more than 30 and above blue by more than 20. White
        // areas need all three channels above 200.
        QVERIFY(r.meanGreen > r.meanRed + 30);
        QVERIFY(r.meanGreen > r.meanBlue + 20);
    } else {
        QVERIFY(r.meanRed > 200 && r.meanGreen > 200 && r.meanBlue > 200);
    }
}

void tst_Resources::polarityBitmap()
{
    const QByteArray bmp = readResource("polarity.bmp");
    QVERIFY(bmp.size() > 54);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    // The file size is at offset 2 and the pixel data offset at 10. The 54 is a 14-byte file
    // header plus the 40-byte info header.
    QCOMPARE(le32(bmp, 2), quint32(bmp.size()));
    QCOMPARE(le32(bmp, 10), 54u);
    QCOMPARE(le32(bmp, 14), 40u); // BITMAPINFOHEADER
    // Width 112 and height 48 follow, then 1 plane and 24 bits per pixel.
    QCOMPARE(le32(bmp, 18), 112u);
    QCOMPARE(le32(bmp, 22), 48u);  // positive: rows stored bottom-up
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(24));
    QCOMPARE(le32(bmp, 30), 0u);   // BI_RGB
    // A row is 112 × 3 = 336 bytes, already a multiple of 4, so there is no padding: 54 + 336 × 48
    // = 16182 bytes.
    QCOMPARE(bmp.size(), 54 + 112 * 3 * 48);

    QImage image;
    QVERIFY(image.loadFromData(bmp, "BMP"));
    QCOMPARE(image.size(), QSize(112, 48));
    int black = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only pure black (0) and pure white (255) are counted. There must be more than 100
            // black pixels, and white must cover more than half of 5376 pixels, that is over 2688.
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), "only black, grey and white");
            black += qRed(p) == 0;
            white += qRed(p) == 255;
        }
    }
    QVERIFY(black > 100);
    QVERIFY(white > image.width() * image.height() / 2);
}

void tst_Resources::icon()
{
    const QByteArray ico = readResource("setup.ico");
    QVERIFY(ico.size() > 22 + 40);
    // The 6-byte directory header comes first, then one 16-byte entry at offset 6. That entry
    // holds width and height 32, 16 colours, 4 bits per pixel at offset 12, the image size at 14
    // and its offset at 18.
    QCOMPARE(le16(ico, 0), quint16(0));
    QCOMPARE(le16(ico, 2), quint16(1)); // icon, not cursor
    QCOMPARE(le16(ico, 4), quint16(1)); // one image
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(quint8(ico[8]), quint8(16));
    QCOMPARE(le16(ico, 12), quint16(4));
    const quint32 size = le32(ico, 14);
    const quint32 offset = le32(ico, 18);
    // Offset plus size must equal the file size, so the one image ends the file exactly.
    QCOMPARE(offset + size, quint32(ico.size()));

    const int dib = int(offset);
    // The image starts with a 40-byte info header giving width 32, bit count 4 and compression 0.
    QCOMPARE(le32(ico, dib), 40u);
    QCOMPARE(le32(ico, dib + 4), 32u);
    QCOMPARE(le32(ico, dib + 8), 64u); // colour bitmap and mask
    QCOMPARE(le16(ico, dib + 14), quint16(4));
    QCOMPARE(le32(ico, dib + 16), 0u);
    // 16-entry palette, 4-bit rows of 16 bytes, 1-bit mask rows of 4 bytes.
    QCOMPARE(size, 40u + 16 * 4 + 32 * 16 + 32 * 4);

    QImage image;
    QVERIFY(image.loadFromData(ico, "ICO"));
    QCOMPARE(image.size(), QSize(32, 32));
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
