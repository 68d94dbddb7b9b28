// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tpopupform.h"

#include "anchorrules.h"
#include "focusmark.h"
#include "keyboardcues.h"
#include "keyboardgrab.h"
#include "pointerbuttons.h"
#include "placementinputs.h"
#include "pointerposition.h"
#include "tradiopanel.h"
#include "windowframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimerEvent>

TPopupForm::TPopupForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The panel's controls were laid out in the main window's font; a
    // window does not inherit its parent's font by itself.
    setFont(owner->font());
    // The platform window exists from the start, so that the outer sizes
    // take in whatever frame is known before the first show.
    create();
    connect(Inputs(), &PlacementInputs::changed, this, &TPopupForm::KeepOnScreens);
}

namespace {

// How often a pointer that went onto the frame is looked at.
constexpr int WatchInterval = 40;

// The column below the panel, top to bottom: a gap, the text box, a gap as
// wide as the margin, the row of buttons and the status line. The text box
// is as high as the panel asks; the rest is fixed.
constexpr int PanelGap = 1;
constexpr int Margin = 6;
constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;
constexpr int StatusHeight = 19;
constexpr int FixedBelowPanel = PanelGap + Margin + ButtonHeight + StatusHeight;

// Outer sizes, frame and caption included. A popup without a panel is
// first given a text box of the panel's default height, the buttons with
// their gaps and the caption, and the status line. No popup is made
// smaller than the minimum, which is also where the user can shrink it to.
constexpr int PanelFreeChrome = 64;
constexpr QSize PanelFreeOuterSize(TRadioPanel::DefaultWidth,
                                   TRadioPanel::DefaultMemoHeight + PanelFreeChrome + StatusHeight);
constexpr QSize MinimumOuterSize(TRadioPanel::DefaultWidth, 122);

} // namespace

QMargins TPopupForm::FrameMargins() const
{
    return WindowFrame::Margins(const_cast<TPopupForm *>(this));
}

QSize TPopupForm::OuterSize() const
{
    return size().grownBy(FrameMargins());
}

void TPopupForm::SetOuterSize(const QSize &outer)
{
    resize(outer.shrunkBy(FrameMargins()));
}

void TPopupForm::SetMinimumOuterSize(const QSize &outer)
{
    setMinimumSize(outer.shrunkBy(FrameMargins()));
}

QRect TPopupForm::OuterGeometry() const
{
    return WindowFrame::OuterGeometry(const_cast<TPopupForm *>(this));
}

PlacementInputs *TPopupForm::Inputs() const
{
    return PlacementInputs::Of(parentWidget()->window());
}

// The designed place, or the user's, worked out again each time the popup
// is shown, so that it follows the main window wherever it has gone.
void TPopupForm::ApplyPlacement()
{
    const QRect frame =
            WindowPlacement::PopupFrame(Inputs()->State(), DesignedPlace(), m_Placement.UserPlace(), OuterSize());
    m_Placement.Applied(frame.topLeft());
    NoteMonitor(frame);
    WindowFrame::PlaceOuter(this, frame.topLeft());
}

// A shown popup that the screens no longer hold is moved back onto them
// at once; one that they hold stays where it is. One whose monitor has
// gone or changed (a manager may have moved it off already) is placed as
// it would open now, and follows the main window as its manager moves
// that onto the monitors that remain, until the user moves it or it
// closes.
void TPopupForm::KeepOnScreens()
{
    if (!isVisible())
        return;
    const WindowPlacement::PlacementState &state = Inputs()->State();
    if (m_Monitor && !WindowPlacement::MonitorStays(state.monitors, *m_Monitor))
        m_FollowsMainForm = true;
    if (m_FollowsMainForm && !m_Placement.FollowingUser()) {
        ApplyPlacement();
        return;
    }
    const QRect frame = OuterGeometry();
    const QRect kept = WindowPlacement::KeptOnScreens(state.monitors, state.main.monitor, frame);
    NoteMonitor(kept);
    if (kept.topLeft() == frame.topLeft())
        return;
    m_Placement.Applied(kept.topLeft());
    WindowFrame::PlaceOuter(this, kept.topLeft());
}

void TPopupForm::NoteMonitor(const QRect &frame)
{
    const QList<WindowPlacement::Monitor> &monitors = Inputs()->State().monitors;
    const int monitor = WindowPlacement::MonitorHolding(monitors, frame, -1);
    m_Monitor = monitor < 0 ? std::nullopt : std::optional(monitors[monitor].geometry);
}

void TPopupForm::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (opening) {
        WindowFrame::Watch(this);
        ApplyPlacement();
        // A tool window has no taskbar entry on most managers by its kind;
        // icewm gives one to every window that does not ask for none.
        WindowFrame::KeepOffTaskbar(this);
    }
    else if (!visible) {
        m_PointerWatch.stop();
        m_FollowsMainForm = false;
    }
    QWidget::setVisible(visible);
    if (opening) {
        WindowFrame::KeepOffTaskbar(this);
        // Qt takes a window's focus cues away as it shows it.
        KeyboardCues::Opened(this);
    }
}

// Only a move that this program did not ask for, made by the user, is
// remembered.
void TPopupForm::moveEvent(QMoveEvent *event)
{
    if (isVisible()) {
        const QRect outer = geometry().marginsAdded(FrameMargins());
        m_Placement.Moved(outer, Inputs()->State().monitors, [this, outer] {
            const QPoint pointer = PointerPosition::Current();
            return WindowPlacement::PopupMovedByUser(
                    { .pointerButtonHeld = PointerButtons::AnyHeld(),
                      .keyboardHeldElsewhere = KeyboardGrab::HeldElsewhere(),
                      .pointerOnFrame = outer.contains(pointer) && !geometry().contains(pointer) });
        });
        if (m_Placement.FollowingUser()) {
            m_FollowsMainForm = false;
            NoteMonitor(outer);
        }
    }
    QWidget::moveEvent(event);
}

void TPopupForm::SetCloseOnLeave(bool value)
{
    m_CloseOnLeave = value;
    // Set when the pointer has come from the circle onto the popup, maybe
    // onto its frame, where the client area hears nothing of it.
    if (value && !underMouse())
        WatchPointer();
    else if (!value)
        m_PointerWatch.stop();
}

void TPopupForm::WatchPointer()
{
    if (m_CloseOnLeave && isVisible())
        m_PointerWatch.start(WatchInterval, this);
}

bool TPopupForm::PointerInside() const
{
    return OuterGeometry().contains(PointerPosition::Current());
}

void TPopupForm::Build(TRadioPanel *panel, const QString &caption, int tag, OwnerPlace owner)
{
    int memoHeight = TRadioPanel::DefaultMemoHeight;
    m_OwnerPlace = std::move(owner);
    if (panel) {
        memoHeight = panel->MemoHeight();
        m_PanelPlace = panel->pos();
        TakePanel(panel);
    } else {
        SetOuterSize(PanelFreeOuterSize);
    }

    setWindowTitle(caption);
    SetOuterSize(OuterSize().expandedTo(MinimumOuterSize));
    SetMinimumOuterSize(OuterSize());
    SetTag(tag);

    CreateControls(memoHeight);
    if (panel)
        m_StatusMemo->setPlainText(panel->Lines().join(u'\n'));
}

// The panel comes to the top left and the client area is sized to it and
// the column below it. It is never given back.
void TPopupForm::TakePanel(TRadioPanel *panel)
{
    m_Panel = panel;
    connect(this, &TPopupForm::activated, panel, &TRadioPanel::activated);
    connect(this, &TPopupForm::deactivated, panel, &TRadioPanel::deactivated);
    panel->move(0, 0);
    resize(panel->width(), panel->height() + panel->MemoHeight() + FixedBelowPanel);
    // A widget given another parent is hidden; it is shown in its new one.
    panel->setParent(this);
    panel->show();
    AnchorRules::Set(panel, panel->FinalAnchors());
    panel->SetInPopup(true);
}

// The panel's designed place on the main window, moved as far as the board
// image has moved since its first paint, or below the board without a
// panel. A window that has changed size since the board's last paint has
// not moved the board yet; the popup goes where the board is about to be.
QPoint TPopupForm::DesignedPlace() const
{
    return WindowPlacement::PopupDesignedPlace(m_OwnerPlace ? m_OwnerPlace() : WindowPlacement::BoardPlace(),
                                               m_PanelPlace);
}

// A shown popup is the active window; window managers may leave a new tool
// window inactive unless it asks.
void TPopupForm::ShowActive()
{
    show();
    activateWindow();
    if (m_Panel)
        m_Panel->setFocus();
    else
        m_DoneButton->setFocus();
}

void TPopupForm::CreateControls(int memoHeight)
{
    const int cw = width();
    const int ch = height();

    m_PopupStatus = new QStatusBar(this);
    m_PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    m_PopupStatus->setSizeGripEnabled(false);
    m_PopupStatus->setGeometry(0, ch - StatusHeight, cw, StatusHeight);
    AnchorRules::Set(m_PopupStatus, akLeft | akRight | akBottom);

    const auto button = [this, ch](const char *name, const QString &caption, int left,
                                   TAnchors anchors, void (TPopupForm::*clickedSignal)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, ch - StatusHeight - ButtonHeight, ButtonWidth, ButtonHeight);
        AnchorRules::Set(b, anchors);
        connect(b, &QPushButton::clicked, this, clickedSignal);
        return b;
    };
    m_PreviousButton = button("PreviousButton", tr("Previous"), Margin, akLeft | akBottom,
                              &TPopupForm::previousClicked);
    m_NextButton = button("NextButton", tr("Next"), (cw - ButtonWidth) / 2, akBottom,
                          &TPopupForm::nextClicked);
    m_DoneButton = button("DoneButton", tr("Done"), cw - Margin - ButtonWidth, akRight | akBottom,
                          &TPopupForm::doneClicked);

    m_StatusMemo = new QPlainTextEdit(this);
    m_StatusMemo->setObjectName(QStringLiteral("StatusMemo"));
    m_StatusMemo->setGeometry(Margin, m_DoneButton->y() - Margin - memoHeight, cw - 2 * Margin, memoHeight);
    m_StatusMemo->setReadOnly(true);
    m_StatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AnchorRules::Set(m_StatusMemo, akLeft | akTop | akRight | akBottom);

    // The panel came in before these were made, so its controls lead the
    // chain; the text box, which takes no tabs of its own, ends it.
    m_StatusMemo->setTabChangesFocus(true);
    setTabOrder(m_PreviousButton, m_NextButton);
    setTabOrder(m_NextButton, m_DoneButton);
    setTabOrder(m_DoneButton, m_StatusMemo);

    m_PopupStatus->show();
    m_PreviousButton->show();
    m_NextButton->show();
    m_DoneButton->show();
    m_StatusMemo->show();

    // The panel has the focus as the popup opens, and the text box ends the
    // Tab chain; neither shows it of itself.
    if (m_Panel)
        FocusMark::Attach(m_Panel);
    FocusMark::Attach(m_StatusMemo);
}

// Activation is reported through the signals only; the standard handling
// is skipped, so that the keyboard focus in the popup is placed where the
// highlight puts it and nowhere else.
bool TPopupForm::event(QEvent *event)
{
    // The first show went by the frame of the last popup, or by none; the
    // frame that the manager draws is known now. A popup the user is
    // dragging is left to the user.
    if (event->type() == WindowFrame::ExtentsChange) {
        if (isVisible() && !m_Placement.FollowingUser())
            ApplyPlacement();
        return true;
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        if (event->type() == QEvent::WindowActivate)
            emit activated(this);
        else
            emit deactivated(this);
        return true;
    }
    return QWidget::event(event);
}

void TPopupForm::enterEvent(QEnterEvent *event)
{
    // The client area has the pointer again and will hear when it goes.
    m_PointerWatch.stop();
    QWidget::enterEvent(event);
}

// A leave reaches the client area also when the pointer moves onto the
// window's own caption or frame, which still counts as inside; from there
// it is watched until it leaves the frame too, or comes back.
void TPopupForm::leaveEvent(QEvent *event)
{
    if (!PointerInside()) {
        if (m_CloseOnLeave) {
            close();
            return;
        }
    } else {
        WatchPointer();
    }
    QWidget::leaveEvent(event);
}

void TPopupForm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_PointerWatch.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // A context menu of the text box holds the pointer while it is open;
    // the popup is not closed from under it.
    if (!isVisible() || !m_CloseOnLeave) {
        m_PointerWatch.stop();
    } else if (!QApplication::activePopupWidget() && !PointerInside()) {
        m_PointerWatch.stop();
        close();
    }
}

// An accepted close gives up the native window, and the next showing maps a
// new one. Keeping one window by hiding it instead was tried: under xcb a
// popup hidden and shown again within a few milliseconds, as a pointer
// sweeping over the board does, can hear its last map and unmap out of
// order, and mutter then left a popup open after the pointer had gone.
void TPopupForm::closeEvent(QCloseEvent *event)
{
    emit closed(this);
    event->accept();
}
