// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tboardhighlight.h"

#include "highlightmenu.h"
#include "keyboardcues.h"
#include "pointerposition.h"
#include "tboardimage.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

bool HasClassName(const QObject *object, const char *name)
{
    return object && std::strcmp(object->metaObject()->className(), name) == 0;
}

// A sibling counts as a highlight only by its exact class name.
TBoardHighlight *AsHighlight(QObject *object)
{
    return HasClassName(object, "TBoardHighlight") ? static_cast<TBoardHighlight *>(object) : nullptr;
}

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsIdentStart(QChar c)
{
    return IsAsciiLetter(c) || c == u'_';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c.unicode() >= u'0' && c.unicode() <= u'9');
}

QString IdentifierOf(const QString &value)
{
    if (value.isEmpty()
        || (IsIdentStart(value.front()) && std::all_of(value.begin() + 1, value.end(), IsIdentChar)))
        return value;
    qsizetype start = 0;
    while (start < value.size() && !IsIdentStart(value.at(start)))
        ++start;
    QString ident;
    for (qsizetype i = start; i < value.size(); ++i) {
        if (i == start || IsIdentChar(value.at(i)))
            ident += value.at(i);
    }
    return ident;
}

void ReportAccessibleChange(QObject *object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : TGraphicControl(parent)
{
    resize(65, 65);
    SetHighlightType(htSettings);
    // Its popup shows focus cues when the input that opens it came from
    // the keyboard; that input is watched from before any can come.
    KeyboardCues::Instance();
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == m_HighlightType)
        return;
    // The property system would pass any ordinal through; only the three
    // kinds have a look.
    const std::optional<RingLook> look = RingPictures::LookOf(value);
    if (!look)
        return;
    m_HighlightType = value;
    m_Look = *look;
    ReportAccessibleChange(this, QAccessible::DescriptionChanged);
    update();
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == m_Title)
        return;
    m_Title = value;
    m_PlainTitle = QString(value).remove(u'&');
    m_TitleIdent = IdentifierOf(value);
    ReportAccessibleChange(this, QAccessible::NameChanged);
    update();
}

// One panel serves one linked set; a panel that a highlight of another set
// already shows is refused.
void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    if (value == m_RadioPanel)
        return;
    if (value && parent()) {
        for (QObject *child : parent()->children()) {
            const TBoardHighlight *other = AsHighlight(child);
            if (other && other != this && other->m_RadioPanel == value && !IsLinkedWith(other))
                return;
        }
    }
    m_RadioPanel = value;
}

TBoardImage *TBoardHighlight::BoardImage() const
{
    return HasClassName(parent(), "TBoardImage") ? static_cast<TBoardImage *>(parentWidget()) : nullptr;
}

bool TBoardHighlight::IsLinkedWith(const TBoardHighlight *other) const
{
    return other->m_Title == m_Title && other->m_HighlightType == m_HighlightType;
}

// A snapshot: the handlers it is used for may bring siblings to the front,
// which reorders the parent's children.
QList<TBoardHighlight *> TBoardHighlight::LinkedHighlights() const
{
    QList<TBoardHighlight *> linked;
    if (!BoardImage())
        return linked;
    for (QObject *child : parent()->children()) {
        TBoardHighlight *other = AsHighlight(child);
        if (other && IsLinkedWith(other))
            linked.append(other);
    }
    return linked;
}

void TBoardHighlight::BuildPictures()
{
    PreparePictures();
    ActiveBitmap();
    HotBitmap();
}

void TBoardHighlight::PreparePictures()
{
    const TBoardImage *board = BoardImage();
    if (!board) {
        m_Pictures.Prepare(this, std::nullopt, m_Look);
        return;
    }
    const BoardBackground beneath = board->Snapshot();
    m_Pictures.Prepare(this, beneath, m_Look, board->TakeRingAhead(beneath, geometry(), m_Look));
}

void TBoardHighlight::PrepareMenuEntry()
{
    if (m_MenuEntryPrepared)
        return;
    m_MenuEntryPrepared = true;
    if (const TBoardImage *board = BoardImage()) {
        m_BoardMenu = board->Menu();
        BuildMenuEntry();
    } else {
        m_BoardMenu = nullptr;
    }
}

// The pictures are made once, at the first paint, when the board image has
// placed itself and painted the photograph; so is the menu entry, unless
// the board image made it first.
void TBoardHighlight::paintEvent(QPaintEvent *)
{
    if (!m_Prepared) {
        PreparePictures();
        PrepareMenuEntry();
        m_Prepared = true;
    }
    const QImage &picture = m_Lit && m_PopupActive ? ActiveBitmap()
                          : m_Lit != m_PopupActive ? HotBitmap()
                                                   : IdleBitmap();
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void TBoardHighlight::enterEvent(QEnterEvent *)
{
    HandleMouseEnter(false);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    HandleMouseLeave(false);
}

void TBoardHighlight::HandleMouseEnter(bool relayed)
{
    if (m_Lit)
        return;
    m_Lit = true;
    update();
    if (m_CreatePopup)
        ShowPopup();
    if (relayed)
        return;
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->HandleMouseEnter(true);
}

// Lit stays set when the pointer leaves; the whole linked set is unlit
// when its popup closes.
void TBoardHighlight::HandleMouseLeave(bool relayed)
{
    if (!m_Lit)
        return;
    if (m_Popup && !m_Pinned) {
        if (m_Popup->OuterGeometry().contains(PointerPosition::Current())) {
            m_Popup->SetCloseOnLeave(true);
            PinPopup();
        } else {
            m_Popup->close();
        }
    }
    if (relayed)
        return;
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->HandleMouseLeave(true);
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    PinPopup();
}

void TBoardHighlight::PointClickAndLeave(bool relayed)
{
    HandleMouseEnter(relayed);
    Click();
    HandleMouseLeave(relayed);
}

void TBoardHighlight::SetPopupActive(bool active, bool relay)
{
    m_PopupActive = active;
    raise();
    update();
    if (!relay)
        return;
    // Bringing a sibling to the front reorders the children; the set, taken
    // before, reaches each of them once.
    for (TBoardHighlight *linked : LinkedHighlights()) {
        if (linked != this)
            linked->SetPopupActive(active, false);
    }
}

void TBoardHighlight::Unlight()
{
    m_Lit = false;
    update();
}

void TBoardHighlight::ShowPopup()
{
    if (m_Popup) {
        if (!m_Popup->isVisible())
            m_Pinned = false;
        m_Popup->show();
        m_Popup->raise();
        m_Popup->activateWindow();
        return;
    }

    // A linked highlight made the popup already; it is shown through that
    // one. The popup is known by what it shows, its caption and tag, so any
    // window showing both counts, not only one of the linked set. Menus and
    // tool tips are top-level widgets too, but nothing a highlight could
    // have made.
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        if (window->windowTitle() == m_PlainTitle
            && window->property("Tag").toInt() == int(m_HighlightType))
            return;
    }

    m_Popup = new TPopupForm(this);
    m_Popup->SetOwnerHighlight(this);
    m_Pinned = false;
    // Made before the panel is handed over, so that the highlight hears of
    // an activation before the panel does.
    connect(m_Popup, &TPopupForm::activated, this, [this] { SetPopupActive(true, true); });
    connect(m_Popup, &TPopupForm::deactivated, this, [this] { SetPopupActive(false, true); });
    connect(m_Popup, &TPopupForm::closed, this, &TBoardHighlight::PopupClosed);
    connect(m_Popup, &TPopupForm::previousClicked, this, &TBoardHighlight::PreviousClick);
    connect(m_Popup, &TPopupForm::nextClicked, this, &TBoardHighlight::NextClick);
    connect(m_Popup, &TPopupForm::doneClicked, this, &TBoardHighlight::DoneClick);
    m_Popup->Build(m_RadioPanel, m_PlainTitle, int(m_HighlightType), [this] { return PopupOwnerPlace(); });
    m_Popup->ShowActive();
}

WindowPlacement::BoardPlace TBoardHighlight::PopupOwnerPlace() const
{
    const QWidget *parent = parentWidget();
    WindowPlacement::BoardPlace place{ parent ? parent->geometry() : QRect(), std::nullopt };
    if (const TBoardImage *board = BoardImage()) {
        place.placed.moveTopLeft(board->PlacedPosition());
        place.origin = QPoint(board->OriginLeft(), board->OriginTop());
    }
    return place;
}

void TBoardHighlight::PinPopup()
{
    if (m_Popup) {
        m_Pinned = true;
        CheckMenuEntry(true);
    }
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->PinOwnPopup();
}

void TBoardHighlight::PinOwnPopup()
{
    if (!m_Popup)
        return;
    m_Pinned = true;
    CheckMenuEntry(true);
    // Closed from the keyboard while the pointer stayed on the circle, the
    // popup is hidden when the circle is clicked; it comes back first.
    if (!m_Popup->isVisible())
        m_Popup->show();
    m_Popup->activateWindow();
    QWidget *focus = m_Popup->focusWidget();
    (focus ? focus : m_Popup.data())->setFocus();
}

void TBoardHighlight::PopupClosed()
{
    CheckMenuEntry(false);
    if (m_Popup)
        m_Popup->SetCloseOnLeave(false);
    Unlight();
    for (TBoardHighlight *linked : LinkedHighlights())
        linked->Unlight();
}

void TBoardHighlight::BuildMenuEntry()
{
    if (m_BoardMenu)
        HighlightMenu(m_BoardMenu, m_HighlightType, m_Title)
                .Build(this, m_TitleIdent, [this](QAction *entry) { MenuEntryClick(entry); });
}

void TBoardHighlight::CheckMenuEntry(bool value)
{
    if (!m_BoardMenu)
        return;
    if (QAction *entry = HighlightMenu(m_BoardMenu, m_HighlightType, m_Title).Entry())
        entry->setChecked(value);
}

void TBoardHighlight::MenuEntryClick(QObject *sender)
{
    const auto *item = qobject_cast<QAction *>(sender);
    if (item && item->isChecked()) {
        if (m_Popup) {
            m_Popup->close();
        } else {
            for (TBoardHighlight *linked : LinkedHighlights()) {
                if (linked->m_Popup)
                    linked->MenuEntryClick(sender);
            }
        }
        return;
    }
    HandleMouseEnter(false);
    PinPopup();
    HandleMouseLeave(false);
}

void TBoardHighlight::Walk(int step)
{
    if (!m_BoardMenu)
        return;
    const HighlightMenu menu(m_BoardMenu, m_HighlightType, m_Title);
    if (!menu.Entry())
        return;
    if (m_Popup)
        m_Popup->close();
    if (auto *target = qobject_cast<TBoardHighlight *>(menu.Neighbour(step)))
        target->MenuEntryClick(this);
}

void TBoardHighlight::PreviousClick()
{
    Walk(-1);
}

void TBoardHighlight::NextClick()
{
    Walk(1);
}

void TBoardHighlight::DoneClick()
{
    if (m_Popup)
        m_Popup->close();
}
