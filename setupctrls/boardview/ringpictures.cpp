// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "ringpictures.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Ring colour and strengths of each kind of spot, in the order of their
// ordinals.
struct TypeLook
{
    QRgb ringColor;
    float idleStrength;
    float activeStrength;
    float hotStrength;
};

constexpr TypeLook typeLooks[] = {
    { qRgb(0, 0, 255), 0.25f, 1.0f, 0.5f }, // options: blue
    { qRgb(255, 255, 0), 0.5f, 1.0f, 0.75f }, // settings: yellow
    { qRgb(255, 0, 0), 0.5f, 1.0f, 0.75f }, // calibration: red
};

// The ring, in radii of the control's ellipse, which is 1 at its edge.
// Its brightest line: midway between 0.75 and 1, so that it fades out exactly at the control's edge.
constexpr double RingRadius = 0.875;
// How fast it fades on either side of that line: to nothing 1/8 away, at 0.75 and at the edge.
constexpr double RingFalloff = 8.0;
// 0.77 squared: inside radius 0.77 the disc is tinted evenly, compared without taking a root.
constexpr double DiscRadiusSquared = 0.5929;
// What the ring has faded to at radius 0.77, 1 - 8 x (0.875 - 0.77), so that disc and ring meet without a step.
constexpr float DiscWeight = 0.16f;

// std::nearbyint without the library call, for |value| < 2^51: past
// 1.5 x 2^52 a double has no bits left for a fraction, so the addition
// rounds to an integer the way nearbyint does in the default rounding mode,
// to nearest with halves to even, and the subtraction is exact.
int RoundHalfEven(double value)
{
    constexpr double shift = 6755399441055744.0;
    return int((value + shift) - shift);
}

int Mix(int background, int color, float weight)
{
    const double w = weight;
    return RoundHalfEven(background * (1.0 - w) + color * w);
}

// One channel mixed with one weight, for every value beneath.
struct MixTable
{
    MixTable(int color, float weight)
    {
        for (int background = 0; background < 256; ++background)
            mixed[background] = quint8(Mix(background, color, weight));
    }

    std::array<quint8, 256> mixed;
};

} // namespace

std::optional<RingLook> RingPictures::LookOf(int kind)
{
    if (kind < 0 || kind >= int(std::size(typeLooks)))
        return std::nullopt;
    const TypeLook &look = typeLooks[kind];
    return RingLook{ QColor::fromRgb(look.ringColor), look.idleStrength, look.activeStrength,
                     look.hotStrength };
}

void RingPictures::ShadeRing(QImage &bitmap, const QColor &color, float strength, bool whiteCore)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // The ring is spread over width - 1 and height - 1 pixel steps; a
    // smaller control keeps the picture beneath unshaded.
    if (width < 2 || height < 2)
        return;
    if (bitmap.format() != QImage::Format_RGB32)
        bitmap.convertTo(QImage::Format_RGB32);

    // Every named value is held as a 32-bit float; the expression that
    // gives it is evaluated in double and rounded once, when it is stored.
    // The square of a float is exact in double, so u x u is worked out
    // once per column and d still comes out of the same sum.
    const float sx = float(2.0 / (width - 1));
    const float sy = float(2.0 / (height - 1));
    std::vector<double> uSquared(width);
    for (int x = 0; x < width; ++x) {
        const float u = float(double(x) * sx - 1.0);
        uSquared[x] = double(u) * u;
    }

    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    // The inner disc has a single weight, so there a channel's new value
    // depends on its old one alone.
    const float innerWeight = float(double(DiscWeight) * strength);
    const MixTable innerRed(red, innerWeight);
    const MixTable innerGreen(green, innerWeight);
    const MixTable innerBlue(blue, innerWeight);

    // Along a row d falls to its least at the column where u is nearest 0
    // and rises after it (u grows with x and rounding keeps the order), so
    // the ellipse and the inner disc are each one run of columns there. The
    // runs are found by bisection with the very comparisons a pixel-by-pixel
    // scan would make, and only the ring between them is worked out pixel
    // by pixel.
    const int centre = int(std::min_element(uSquared.cbegin(), uSquared.cend()) - uSquared.cbegin());
    const auto inEllipse = [](float d) { return d < 1.0f; };
    const auto inDisc = [](float d) { return d < DiscRadiusSquared; };

    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        const float v = float(double(y) * sy - 1.0);
        const double vSquared = double(v) * v;
        const auto distance = [&](int x) { return float(uSquared[x] + vSquared); };
        // The first column of [0, centre] and the end of the run from centre
        // on where inside holds; inside must hold at centre.
        const auto runOf = [&](auto inside) {
            int low = 0;
            int high = centre;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (inside(distance(middle)))
                    high = middle;
                else
                    low = middle + 1;
            }
            const int begin = low;
            low = centre + 1;
            high = width;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (inside(distance(middle)))
                    low = middle + 1;
                else
                    high = middle;
            }
            return std::pair(begin, low);
        };

        if (!inEllipse(distance(centre)))
            continue;
        const auto [ringBegin, ringEnd] = runOf(inEllipse);
        const auto [discBegin, discEnd] = inDisc(distance(centre)) ? runOf(inDisc) : std::pair(ringEnd, ringEnd);

        for (int x = discBegin; x < discEnd; ++x) {
            const QRgb background = line[x];
            line[x] = qRgb(innerRed.mixed[qRed(background)], innerGreen.mixed[qGreen(background)],
                           innerBlue.mixed[qBlue(background)]);
        }
        const auto shadeRing = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                QRgb background = line[x];
                const float r = float(std::sqrt(double(distance(x))));
                float w = float(1.0 - RingFalloff * std::fabs(double(r) - RingRadius));
                if (whiteCore) {
                    w = float(2.0 * w);
                    if (w > 1.0f) {
                        background = qRgb(255, 255, 255);
                        w = float(2.0 - w);
                    }
                }
                w = float(double(w) * strength);
                line[x] = qRgb(Mix(qRed(background), red, w), Mix(qGreen(background), green, w),
                               Mix(qBlue(background), blue, w));
            }
        };
        shadeRing(ringBegin, discBegin);
        shadeRing(discEnd, ringEnd);
    }
}

// What lies beneath the control now, as a picture to be had whenever it is
// needed. A board image gives exactly what it paints beneath the control,
// from a snapshot that shares its photograph, so that nothing is copied
// until a picture is shaded. Another parent is rendered at once for the
// control's rectangle without its children, over its background colour.
// Either way the picture has the screen's device pixels, so that the ring
// is shaded at the resolution it is shown in.
std::function<QImage()> RingPictures::PictureBeneath(const QWidget *control,
                                                     const std::optional<BoardBackground> &board)
{
    if (board)
        return [snapshot = *board, area = control->geometry()] { return snapshot.Render(area); };
    const qreal ratio = control->devicePixelRatioF();
    QImage picture(control->size() * ratio, QImage::Format_RGB32);
    if (!picture.isNull()) {
        picture.setDevicePixelRatio(ratio);
        QWidget *parent = control->parentWidget();
        if (!parent) {
            picture.fill(control->palette().color(QPalette::Window));
        } else {
            picture.fill(parent->palette().color(parent->backgroundRole()));
            parent->render(&picture, QPoint(), QRegion(control->geometry()), QWidget::DrawWindowBackground);
        }
    }
    return [picture] { return picture; };
}

void RingPictures::Prepare(const QWidget *control, const std::optional<BoardBackground> &board,
                           const RingLook &look, std::optional<QImage> idle)
{
    const std::function<QImage()> beneath = PictureBeneath(control, board);
    if (idle) {
        m_Idle = std::move(*idle);
    } else {
        m_Idle = beneath();
        ShadeRing(m_Idle, look.color, look.idleStrength, false);
    }
    m_DeferredActive = DeferredPicture{ beneath, look.color, look.activeStrength, true };
    m_DeferredHot = DeferredPicture{ beneath, look.color, look.hotStrength, false };
}

const QImage &RingPictures::Shaded(QImage &picture, std::optional<DeferredPicture> &deferred)
{
    if (deferred) {
        picture = deferred->beneath();
        ShadeRing(picture, deferred->color, deferred->strength, deferred->whiteCore);
        deferred.reset();
    }
    return picture;
}
