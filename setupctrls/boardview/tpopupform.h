// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TPOPUPFORM_H
#define TPOPUPFORM_H

#include "popupplacement.h"
#include "windowplacement.h"

#include <QBasicTimer>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class PlacementInputs;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;
class TRadioPanel;

// The small window that a highlight opens over the main window: its radio
// panel, a read-only text box, Previous, Next and Done and a status line.
// A resizable tool window that stays on top; closing it only hides it. It
// tells its highlight what happens to it through its signals and is told
// what it needs of the highlight when it is built.
class TPopupForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    // A window of the owner, destroyed with it, in its font.
    explicit TPopupForm(QWidget *owner);

    TBoardHighlight *OwnerHighlight() const { return m_OwnerHighlight; }
    void SetOwnerHighlight(TBoardHighlight *value) { m_OwnerHighlight = value; }
    bool CloseOnLeave() const { return m_CloseOnLeave; }
    void SetCloseOnLeave(bool value);
    int Tag() const { return m_Tag; }
    void SetTag(int value) { m_Tag = value; }

    QStatusBar *PopupStatus() const { return m_PopupStatus; }
    QPushButton *PreviousButton() const { return m_PreviousButton; }
    QPushButton *NextButton() const { return m_NextButton; }
    QPushButton *DoneButton() const { return m_DoneButton; }
    QPlainTextEdit *StatusMemo() const { return m_StatusMemo; }

    // The window's size with its frame and caption, as the window manager
    // draws or is going to draw them.
    QSize OuterSize() const;
    void SetOuterSize(const QSize &outer);
    void SetMinimumOuterSize(const QSize &outer);

    // The window's frame on the screen as it is now.
    QRect OuterGeometry() const;

    // Where the owner's parent stands each time the popup is shown: its
    // rectangle, moved to where a board image is about to place itself,
    // and for a board image where it stood at its first paint.
    using OwnerPlace = std::function<WindowPlacement::BoardPlace()>;

    // Lays the popup out once, before it is first shown: takes the panel
    // over from the main window for good and sizes itself around it (or
    // takes its plain size without one), takes the spot's caption and tag
    // and makes its controls. Each time it is shown it goes where the panel
    // was designed, moved as far as the board image and the main window
    // have moved, until the user moves it.
    void Build(TRadioPanel *panel, const QString &caption, int tag, OwnerPlace owner);
    // Shows the popup as the active window, with the keyboard focus on its
    // panel, or on Done when it has none.
    void ShowActive();

    void setVisible(bool visible) override;

signals:
    // Raised with the popup as the sender when it becomes the active window
    // and when it stops being it, and when it is closed, before it hides.
    void activated(QObject *sender);
    void deactivated(QObject *sender);
    void closed(QObject *sender);
    // The Previous, Next and Done buttons were clicked.
    void previousClicked();
    void nextClicked();
    void doneClicked();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QMargins FrameMargins() const;
    void TakePanel(TRadioPanel *panel);
    QPoint DesignedPlace() const;
    void CreateControls(int memoHeight);
    PlacementInputs *Inputs() const;
    void ApplyPlacement();
    void KeepOnScreens();
    void NoteMonitor(const QRect &frame);
    void WatchPointer();
    bool PointerInside() const;

    PopupPlacement m_Placement;
    OwnerPlace m_OwnerPlace;
    std::optional<QPoint> m_PanelPlace;
    // The monitor it was last seen on; when that goes while it is shown, it
    // goes with the main window.
    std::optional<QRect> m_Monitor;
    bool m_FollowsMainForm = false;
    // After a Leave that found the pointer still on the frame, nothing more
    // comes when it goes on off the frame: it is watched until then.
    QBasicTimer m_PointerWatch;

    TBoardHighlight *m_OwnerHighlight = nullptr;
    QPointer<TRadioPanel> m_Panel;
    bool m_CloseOnLeave = false;
    int m_Tag = 0;
    QStatusBar *m_PopupStatus = nullptr;
    QPushButton *m_PreviousButton = nullptr;
    QPushButton *m_NextButton = nullptr;
    QPushButton *m_DoneButton = nullptr;
    QPlainTextEdit *m_StatusMemo = nullptr;
};

#endif
