// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "ringpictures.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// The ring worked out pixel by pixel the plain way. RingPictures::ShadeRing
// takes shortcuts for speed and must give exactly these pixels.
void ReferenceRing(QImage &bitmap, const QColor &color, float strength, bool whiteCore)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Pictures narrower or shorter than two pixels stay untouched, since width - 1 or height - 1
    // would be zero in the scales below.
    if (width < 2 || height < 2)
        return;
    // Each side is mapped onto -1 to 1. With width 5, sx = 0.5, and x = 0, 2, 4 land at u = -1, 0,
    // 1.
    const float sx = float(2.0 / (width - 1));
    const float sy = float(2.0 / (height - 1));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = float(double(x) * sx - 1.0);
            const float v = float(double(y) * sy - 1.0);
            const float d = float(double(u) * u + double(v) * v);
            // Pixels on or outside the unit ellipse, including all four corners, keep their
            // colour.
            if (d >= 1.0f)
                continue;
            QColor background = bitmap.pixelColor(x, y);
            float w;
            // 0.5929 is 0.77 squared. Inside r = 0.77 the weight is a flat 0.16, which is what the
            // band formula gives at r = 0.77 (1 - 8 * 0.105), so the two parts meet.
            if (d < 0.5929) {
                w = 0.16f;
            } else {
                const float r = float(std::sqrt(double(d)));
                // The band weight peaks at 1 when r = 0.875 and falls to 0 at r = 0.75 and at r =
                // 1.
                w = float(1.0 - 8.0 * std::fabs(double(r) - 0.875));
                // With whiteCore the weight is doubled. Where it passes 1, e.g. 0.8 doubled to
                // 1.6, the pixel is mixed from white instead, with weight 2 - 1.6 = 0.4.
                if (whiteCore) {
                    w = float(2.0 * w);
                    if (w > 1.0f) {
                        background = Qt::white;
                        w = float(2.0 - w);
                    }
                }
            }
            // Strength scales the final weight, so 1.5 mixes beyond the colour itself.
            w = float(double(w) * strength);
            const auto mix = [w](int b, int c) {
                // nearbyint rounds exact halves to even under the default rounding mode. Results
                // outside 0 to 255 are not clamped, qRgb keeps only their low eight bits, and
                // ShadeRing must match that as well.
                return int(std::nearbyint(b * (1.0 - double(w)) + c * double(w)));
            };
            bitmap.setPixel(x, y, qRgb(mix(background.red(), color.red()),
                                       mix(background.green(), color.green()),
                                       mix(background.blue(), color.blue())));
        }
    }
}

// Every channel takes all its values somewhere in a larger picture, so that
// a weight applied to the wrong value beneath shows.
QImage Noise(const QSize &size)
{
    // Seeded from the size, so each size gets the same noise on every run and a failing row can be
    // repeated.
    QRandomGenerator random(size.width() * 1000 + size.height());
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Written one scan line at a time. The top byte is set so that every pixel is opaque.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

} // namespace

class tst_ShadeRing : public QObject
{
    Q_OBJECT

private slots:
    void sameAsThePlainComputation_data();
    void sameAsThePlainComputation();
};

void tst_ShadeRing::sameAsThePlainComputation_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<float>("strength");
    QTest::addColumn<bool>("whiteCore");

    struct Shading
    {
        const char *name;
        QColor colour;
        float strength;
        bool whiteCore;
    };
    // The three pictures of each highlight type, and a colour and strengths
    // that no type has; 1.5 takes the mixed values out of 0 to 255.
    const Shading shadings[] = {
        { "settings idle", QColor(255, 255, 0), 0.5f, false },
        { "settings active", QColor(255, 255, 0), 1.0f, true },
        { "settings hot", QColor(255, 255, 0), 0.75f, false },
        { "options idle", QColor(0, 0, 255), 0.25f, false },
        { "options hot", QColor(0, 0, 255), 0.5f, false },
        { "calibration active", QColor(255, 0, 0), 1.0f, true },
        { "odd colour 0.3 white", QColor(17, 130, 250), 0.3f, true },
        { "odd colour 1.5", QColor(17, 130, 250), 1.5f, false },
        { "odd colour 1.5 white", QColor(17, 130, 250), 1.5f, true },
    };
    // The sizes include 2 x 2, the smallest that is shaded; sides of 1, which must stay unchanged;
    // odd and even sides; and large ones like 121 x 479.
    const QSize sizes[] = { { 2, 2 },   { 3, 1 },    { 1, 3 },   { 3, 3 },    { 4, 4 },
                            { 33, 33 }, { 64, 65 },  { 65, 64 }, { 19, 50 },  { 251, 41 },
                            { 36, 110 }, { 121, 479 } };
    // Every size is crossed with every shading: 12 sizes by 9 shadings give 108 rows.
    for (const QSize &size : sizes) {
        for (const Shading &shading : shadings) {
            QTest::addRow("%dx%d %s", size.width(), size.height(), shading.name)
                << size << shading.colour << shading.strength << shading.whiteCore;
        }
    }
}

void tst_ShadeRing::sameAsThePlainComputation()
{
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(float, strength);
    QFETCH(bool, whiteCore);

    // Both runs start from the same noise. Each copy detaches when it is written, so the two stay
    // independent.
    const QImage beneath = Noise(size);
    QImage expected = beneath;
    ReferenceRing(expected, colour, strength, whiteCore);
    QImage shaded = beneath;
    RingPictures::ShadeRing(shaded, colour, strength, whiteCore);

    QCOMPARE(shaded.size(), size);
    // Stops at the first differing pixel and reports its position and both values in hex.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (shaded.pixel(x, y) != expected.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shaded.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(tst_ShadeRing)
#include "tst_shadering.moc"
