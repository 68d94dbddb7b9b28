// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef RINGPICTURES_H
#define RINGPICTURES_H

#include "boardbackground.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <optional>

class QWidget;

// The look of one kind of spot: its ring colour and how strongly the ring
// is shaded in each of the three pictures.
struct RingLook
{
    QColor color;
    float idleStrength = 0;
    float activeStrength = 0;
    float hotStrength = 0;

    bool operator==(const RingLook &) const = default;
};

// The three pictures a highlight paints: the ring shaded over what lies
// beneath it when idle, when its popup is active (with a white core) and
// when only one of the two is lit.
class RingPictures
{
public:
    // The look of a kind of spot by its ordinal: options, settings,
    // calibration. None for any other ordinal.
    static std::optional<RingLook> LookOf(int kind);

    // Mixes the ring into a bitmap of the control's size. The weights are
    // 32-bit floats and each channel is rounded to the nearest integer,
    // halves to even, so the pictures come out the same on every machine.
    static void ShadeRing(QImage &bitmap, const QColor &color, float strength, bool whiteCore);

    // Shades the idle picture from what lies beneath the control now, with
    // the look given, and keeps what the other two are shaded from. The
    // board is what the control's parent paints when it is a board image.
    // An idle picture already shaded from exactly that is taken as it is.
    void Prepare(const QWidget *control, const std::optional<BoardBackground> &board, const RingLook &look,
                 std::optional<QImage> idle = std::nullopt);

    const QImage &Idle() const { return m_Idle; }
    const QImage &Active() const { return Shaded(m_Active, m_DeferredActive); }
    const QImage &Hot() const { return Shaded(m_Hot, m_DeferredHot); }

private:
    // A picture that has not been shaded yet: what lay beneath the control
    // and the look it had when the idle picture was made.
    struct DeferredPicture
    {
        std::function<QImage()> beneath;
        QColor color;
        float strength;
        bool whiteCore;
    };
    static std::function<QImage()> PictureBeneath(const QWidget *control,
                                                  const std::optional<BoardBackground> &board);
    static const QImage &Shaded(QImage &picture, std::optional<DeferredPicture> &deferred);

    QImage m_Idle;
    // The active and hot pictures are shaded when they are first shown or
    // asked for, which for most circles is never during start-up; they come
    // out exactly as if they had been shaded with the idle one.
    mutable QImage m_Active;
    mutable QImage m_Hot;
    mutable std::optional<DeferredPicture> m_DeferredActive;
    mutable std::optional<DeferredPicture> m_DeferredHot;
};

#endif
