// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tboardimage.h"

#include "activatefirstevent.h"
#include "clientarea.h"
#include "jpegloader.h"
#include "ringsahead.h"
#include "tboardhighlight.h"
#include "placementinputs.h"
#include "windowplacement.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>
#include <utility>

TBoardImage::TBoardImage(QWidget *parent)
    : QWidget(parent)
{
    // The panel beneath the picture shows the button face where the
    // picture does not cover it.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(105, 105);
    SetStretch(false);
}

QImage TBoardImage::Picture() const
{
    if (!m_JpegData.isEmpty())
        return JpegLoader::decode(m_JpegData);
    return m_Picture;
}

void TBoardImage::SetPicture(const QImage &picture)
{
    m_Picture = picture;
    m_JpegData.clear();
    m_PictureSize = picture.size();
    m_ScaledPicture = QImage();
    m_PendingScaledPicture = nullptr;
    PictureUpdated();
}

void TBoardImage::SetJpegPicture(const QByteArray &data, std::function<QImage()> scaled)
{
    const QSize size = JpegLoader::size(data);
    m_Picture = QImage();
    m_PictureSize = size.isValid() ? size : QSize(0, 0);
    m_JpegData = size.isValid() ? data : QByteArray();
    m_ScaledPicture = QImage();
    m_PendingScaledPicture = size.isValid() ? std::move(scaled) : nullptr;
    PictureUpdated();
}

void TBoardImage::SetStretch(bool value)
{
    if (value == m_Stretch)
        return;
    m_Stretch = value;
    PictureUpdated();
}

void TBoardImage::SetCenter(bool value)
{
    if (value == m_Center)
        return;
    m_Center = value;
    PictureUpdated();
}

void TBoardImage::SetTransparent(bool value)
{
    if (value == m_Transparent)
        return;
    m_Transparent = value;
    PictureUpdated();
}

void TBoardImage::SetScale(bool value)
{
    if (value == m_Scale)
        return;
    m_Scale = value;
    PictureUpdated();
}

void TBoardImage::SetAutoSize(bool value)
{
    if (value == m_AutoSize)
        return;
    m_AutoSize = value;
    if (value) {
        int w = width();
        int h = height();
        if (CanAutoSize(w, h))
            resize(w, h);
    }
}

TBoardHighlight *TBoardImage::First() const
{
    return m_First;
}

void TBoardImage::SetFirst(TBoardHighlight *highlight)
{
    m_First = highlight;
}

QPoint TBoardImage::PlacedPosition() const
{
    QWidget *parent = parentWidget();
    if (!m_CenterOnForm || !parent)
        return pos();
    // A form's Width and Height are its outer size, frame, caption and menu
    // bar included; the board image centres itself on that, not on the
    // client area. Where it is not in its window's content, it centres on
    // its parent.
    if (parent != ClientArea::Of(window()) && parent != window())
        return WindowPlacement::CentredBoard(parent->size(), parent->size(), size());
    return WindowPlacement::CentredBoard(PlacementInputs::Of(window())->State().main, size());
}

QRect TBoardImage::PictureRect() const
{
    if (m_Stretch)
        return rect();
    const int pw = m_PictureSize.width();
    const int ph = m_PictureSize.height();
    if (m_Center)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

bool TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
    // A board image is never aligned to an edge, so both proposals follow
    // the picture.
    newWidth = m_PictureSize.width();
    newHeight = m_PictureSize.height();
    return true;
}

// Graphics on this toolkit carry no palette, so there is never a palette
// change to pass on to the form.
bool TBoardImage::ForwardPaletteChange()
{
    return false;
}

void TBoardImage::PictureUpdated()
{
    const int pw = m_PictureSize.width();
    const int ph = m_PictureSize.height();
    if (pw > 0 && ph > 0) {
        m_AspectRatio = static_cast<double>(ph) / pw;
        if (!std::isfinite(m_AspectRatio))
            m_AspectRatio = 1.0;
        if (m_AutoSize)
            setGeometry(x(), y(), pw, ph);
    }

    if (!m_PictureSize.isEmpty()) {
        const bool opaque = !m_Transparent
                && (m_Stretch || (pw >= width() && ph >= height()));
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        if (ForwardPaletteChange() && m_PaintInProgress)
            repaint();
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    // A picture that changes while it is being drawn must not start an
    // endless cycle of repaints.
    if (!m_PaintInProgress)
        update();
}

// On a high-density screen the photograph is scaled to the device pixels
// that the picture rectangle covers, so that it is not scaled up once more
// as a finished bitmap.
const QImage &TBoardImage::ScaledPicture(qreal ratio) const
{
    if (m_PendingScaledPicture)
        m_ScaledPicture = std::exchange(m_PendingScaledPicture, nullptr)();
    const QSize target = PictureRect().size() * ratio;
    if (m_ScaledPicture.size() != target || m_ScaledPicture.devicePixelRatio() != ratio) {
        const QImage picture = Picture();
        m_ScaledPicture = target == picture.size()
                ? picture
                : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_ScaledPicture.setDevicePixelRatio(ratio);
    }
    return m_ScaledPicture;
}

void TBoardImage::DrawPicture(QPainter &painter, qreal ratio) const
{
    if (m_PictureSize.isEmpty())
        return;
    const QRect target = PictureRect();
    if (target.isEmpty())
        return;
    painter.drawImage(target.topLeft(), ScaledPicture(ratio));
}

QImage TBoardImage::Background(const QRect &area) const
{
    return Snapshot().Render(area);
}

BoardBackground TBoardImage::Snapshot() const
{
    const qreal ratio = devicePixelRatioF();
    const QColor fill = palette().color(QPalette::Button);
    const QRect target = PictureRect();
    if (m_PictureSize.isEmpty() || target.isEmpty())
        return BoardBackground(QImage(), QPoint(), fill, ratio);
    return BoardBackground(ScaledPicture(ratio), target.topLeft(), fill, ratio);
}

std::function<void(const QImage &)> TBoardImage::ShadeRingsAhead()
{
    QList<RingsAhead::Ring> rings;
    for (QObject *child : children()) {
        if (const auto *highlight = qobject_cast<TBoardHighlight *>(child)) {
            rings.append({ highlight->geometry(),
                           { highlight->RingColor(), highlight->IdleStrength(), highlight->ActiveStrength(),
                             highlight->HotStrength() } });
        }
    }
    m_RingsAhead = std::make_shared<RingsAhead>(PictureRect().topLeft(), palette().color(QPalette::Button),
                                                devicePixelRatioF(), std::move(rings));
    // The job keeps the pictures alive on its thread even if the board goes first.
    return [rings = m_RingsAhead](const QImage &scaled) { rings->Shade(scaled); };
}

std::optional<QImage> TBoardImage::TakeRingAhead(const BoardBackground &beneath, const QRect &area,
                                                 const RingLook &look) const
{
    return m_RingsAhead ? m_RingsAhead->Take(beneath, area, look) : std::nullopt;
}

bool TBoardImage::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The window and everything between it and the board exist by now,
        // and their sizes are set: the board is placed, and its circles'
        // menu entries made, before anything of it is painted.
        FollowInputs();
        PlaceOnForm();
        PrepareMenuEntries();
        break;
    default:
        break;
    }
    if (event->type() != ActivateFirstEvent::WM_ACTIVATEFIRST)
        return QWidget::event(event);
    // Runs the first highlight through what pointing at it, clicking it and
    // moving away does, which leaves its popup open and pinned. WParam 1
    // makes the pointer notifications count as relayed.
    if (m_First)
        m_First->PointClickAndLeave(static_cast<ActivateFirstEvent *>(event)->WParam == 1);
    return true;
}

// The board is centred on its window's outer size, which changes with the
// window, the frame its manager draws and, where the client area scrolls,
// with whatever lies between: it is placed anew whenever they change.
void TBoardImage::FollowInputs()
{
    if (!m_CenterOnForm || !parentWidget())
        return;
    PlacementInputs *inputs = PlacementInputs::Of(window());
    if (inputs == m_Inputs)
        return;
    if (m_Inputs)
        disconnect(m_Inputs, nullptr, this, nullptr);
    m_Inputs = inputs;
    connect(m_Inputs, &PlacementInputs::changed, this, &TBoardImage::PlaceOnForm);
}

// Where the page put it, before it first places itself: the popups follow
// the board from there.
void TBoardImage::SaveOrigin()
{
    if (m_OriginSaved)
        return;
    m_OriginLeft = x();
    m_OriginTop = y();
    m_OriginSaved = true;
}

void TBoardImage::PlaceOnForm()
{
    if (!m_CenterOnForm || !parentWidget())
        return;
    SaveOrigin();
    move(PlacedPosition());
}

// Every circle has its menu entry from the board's first showing on, in
// the page's order, also one that the window is too small to show and so
// never paints.
void TBoardImage::PrepareMenuEntries()
{
    if (m_MenuEntriesPrepared)
        return;
    m_MenuEntriesPrepared = true;
    for (QObject *child : children()) {
        if (auto *highlight = qobject_cast<TBoardHighlight *>(child))
            highlight->PrepareMenuEntry();
    }
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    SaveOrigin();
    PrepareMenuEntries();

    // What has changed since it was last told (a resize whose news is still
    // on its way) is caught here, so that nothing is painted where the board
    // no longer belongs.
    const QPoint before = pos();
    PlaceOnForm();
    // The paint in progress was clipped to where the control stood; the new
    // place is painted by the next pass of the event loop.
    if (pos() != before)
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);

    QScopedValueRollback paintInProgress(m_PaintInProgress, true);
    QPainter painter(this);
    DrawPicture(painter, devicePixelRatioF());
}
