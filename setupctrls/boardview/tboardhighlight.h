// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TBOARDHIGHLIGHT_H
#define TBOARDHIGHLIGHT_H

#include "ringpictures.h"
#include "tgraphiccontrol.h"
#include "tpopupform.h"
#include "tradiopanel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

// Named both ways: a highlight reads its board image, which activates its first highlight.
class TBoardImage;

// A glowing elliptical ring over the board photograph that marks one spot.
// Pointing at it lights it and opens its popup; clicking it keeps the popup
// open; its first paint adds an entry for it to the board image's menu.
// Highlights on one board image with equal Title and HighlightType are
// linked: they light up together and share one popup, panel and entry.
class TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
    Q_ENUM(THighlightType)

    explicit TBoardHighlight(QWidget *parent = nullptr);

    bool CreatePopup() const { return m_CreatePopup; }
    void SetCreatePopup(bool value) { m_CreatePopup = value; }
    THighlightType HighlightType() const { return m_HighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel *RadioPanel() const { return m_RadioPanel; }
    void SetRadioPanel(TRadioPanel *value);
    const QString &Title() const { return m_Title; }
    void SetTitle(const QString &value);

    const QString &PlainTitle() const { return m_PlainTitle; }
    const QString &TitleIdent() const { return m_TitleIdent; }
    QColor RingColor() const { return m_Look.color; }
    float IdleStrength() const { return m_Look.idleStrength; }
    float ActiveStrength() const { return m_Look.activeStrength; }
    float HotStrength() const { return m_Look.hotStrength; }
    const QImage &IdleBitmap() const { return m_Pictures.Idle(); }
    const QImage &ActiveBitmap() const { return m_Pictures.Active(); }
    const QImage &HotBitmap() const { return m_Pictures.Hot(); }
    bool Lit() const { return m_Lit; }
    bool PopupActive() const { return m_PopupActive; }
    bool Pinned() const { return m_Pinned; }
    bool Prepared() const { return m_Prepared; }
    TPopupForm *Popup() const { return m_Popup; }
    QMenuBar *BoardMenu() const { return m_BoardMenu; }
    // The parent when it is exactly a board image, which a derived class is
    // not; none otherwise.
    TBoardImage *BoardImage() const;

    void BuildPictures();
    // Takes the board image's menu and adds the entry, once. The board
    // image has each of its highlights do so at its own first paint, in
    // their order, so that a circle the window does not show has its
    // entry too.
    void PrepareMenuEntry();

    // Pointer notifications; relayed ones come from a linked highlight and
    // are not passed on again.
    void HandleMouseEnter(bool relayed);
    void HandleMouseLeave(bool relayed);
    void Click() override;
    // What pointing at the circle, clicking it and moving away does: the
    // popup opens, pinned, and takes the keyboard focus.
    void PointClickAndLeave(bool relayed);
    void SetPopupActive(bool active, bool relay);
    void Unlight();

    void ShowPopup();
    void PinPopup();
    void PinOwnPopup();
    void PopupClosed();

    void BuildMenuEntry();
    void CheckMenuEntry(bool value);
    void MenuEntryClick(QObject *sender);
    void PreviousClick();
    void NextClick();
    void DoneClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Siblings with equal Title and HighlightType are linked.
    bool IsLinkedWith(const TBoardHighlight *other) const;
    // The linked set of this highlight, itself included, in its order among
    // the board image's children: the children of exactly the class
    // TBoardHighlight linked with it, when its parent is exactly a board
    // image; none otherwise. Worked out at every call, since titles and
    // kinds can change.
    QList<TBoardHighlight *> LinkedHighlights() const;
    void PreparePictures();
    // Where the popup learns its parent stands.
    WindowPlacement::BoardPlace PopupOwnerPlace() const;
    void Walk(int step);

    RingLook m_Look;
    RingPictures m_Pictures;
    THighlightType m_HighlightType = htOptions;
    bool m_Lit = false;
    QPointer<TPopupForm> m_Popup;
    QString m_Title;
    QString m_PlainTitle;
    QString m_TitleIdent;
    QPointer<QMenuBar> m_BoardMenu;
    bool m_Prepared = false;
    bool m_MenuEntryPrepared = false;
    bool m_CreatePopup = true;
    bool m_Pinned = false;
    QPointer<TRadioPanel> m_RadioPanel;
    bool m_PopupActive = false;
};

#endif
