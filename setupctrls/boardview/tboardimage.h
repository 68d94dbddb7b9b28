// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TBOARDIMAGE_H
#define TBOARDIMAGE_H

#include "boardbackground.h"
#include "ringpictures.h"

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class PlacementInputs;
class RingsAhead;
// Named both ways: the board image activates its first highlight, which reads its board image.
class TBoardHighlight;

// Shows the photograph of the board and carries the highlight circles as
// its children. Centres itself on its window whenever what the window's
// placement is worked out from changes, and remembers where it stood
// before it first did, so that popups can follow it.
class TBoardImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)

public:
    explicit TBoardImage(QWidget *parent = nullptr);

    // A JPEG picture is decoded for the asking.
    QImage Picture() const;
    void SetPicture(const QImage &picture);
    // A JPEG picture by its data, and where its pixels already scaled
    // smoothly to the device pixels of the rectangle they will be drawn in
    // come from: made elsewhere, so as not to hold up the user interface,
    // and asked for once, when the picture is first drawn. Like a JPEG
    // graphic, the board image keeps the data and decodes it only when the
    // pixels are asked for or needed at another size or pixel ratio, and
    // does not keep them: a photograph that is only ever drawn at one size
    // is held once, as drawn. Data whose header cannot be read is no
    // picture.
    void SetJpegPicture(const QByteArray &data, std::function<QImage()> scaled);
    bool Stretch() const { return m_Stretch; }
    void SetStretch(bool value);
    bool Center() const { return m_Center; }
    void SetCenter(bool value);
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool value);
    bool Scale() const { return m_Scale; }
    void SetScale(bool value);
    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool value);

    TBoardHighlight *First() const;
    void SetFirst(TBoardHighlight *highlight);
    QMenuBar *Menu() const { return m_Menu; }
    void SetMenu(QMenuBar *menu) { m_Menu = menu; }
    bool CenterOnForm() const { return m_CenterOnForm; }
    void SetCenterOnForm(bool value) { m_CenterOnForm = value; }

    double AspectRatio() const { return m_AspectRatio; }
    bool OriginSaved() const { return m_OriginSaved; }
    int OriginLeft() const { return m_OriginLeft; }
    int OriginTop() const { return m_OriginTop; }

    // Where the control stands after its next paint: centred on its parent
    // when it centres itself, else where it is.
    QPoint PlacedPosition() const;

    QRect PictureRect() const;
    bool CanAutoSize(int &newWidth, int &newHeight) const;
    bool ForwardPaletteChange();

    // Exactly what this control paints beneath the given rectangle of its
    // client area, without its children: the highlights shade this. On a
    // screen with more device pixels than logical ones it has as many
    // pixels as the screen shows there, and their ratio.
    QImage Background(const QRect &rect) const;

    // What Background gives now, kept to be rendered later.
    BoardBackground Snapshot() const;

    // Has the idle pictures of the circles as they stand now shaded by the
    // returned job, on whatever thread is first to have the photograph as
    // it is going to be drawn, scaled already; a circle takes its picture
    // at its first paint where that is still what lies beneath it.
    std::function<void(const QImage &scaled)> ShadeRingsAhead();
    std::optional<QImage> TakeRingAhead(const BoardBackground &beneath, const QRect &area,
                                        const RingLook &look) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowInputs();
    void SaveOrigin();
    void PlaceOnForm();
    void PrepareMenuEntries();
    void PictureUpdated();
    void DrawPicture(QPainter &painter, qreal ratio) const;
    const QImage &ScaledPicture(qreal ratio) const;

    // The picture's pixels, or for a JPEG picture its data and size.
    QImage m_Picture;
    QByteArray m_JpegData;
    QSize m_PictureSize;
    bool m_Stretch = false;
    bool m_Center = false;
    bool m_Transparent = false;
    bool m_PaintInProgress = false;
    double m_AspectRatio = 1.0;
    bool m_Scale = true;
    QPointer<QMenuBar> m_Menu;
    bool m_CenterOnForm = true;
    bool m_OriginSaved = false;
    bool m_MenuEntriesPrepared = false;
    QPointer<TBoardHighlight> m_First;
    QPointer<PlacementInputs> m_Inputs;
    int m_OriginLeft = 0;
    int m_OriginTop = 0;
    bool m_AutoSize = true;

    // The stretched photograph is scaled once per size and pixel ratio, not
    // at every paint, so that repeated paints and the highlights see
    // identical pixels.
    mutable QImage m_ScaledPicture;
    mutable std::function<QImage()> m_PendingScaledPicture;
    std::shared_ptr<RingsAhead> m_RingsAhead;
};

#endif
