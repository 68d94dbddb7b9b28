// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tmainform.h"

#include "boardpage.h"
#include "clientarea.h"
#include "clientscroller.h"
#include "keyboardgrab.h"
#include "namedfont.h"
#include "placementinputs.h"
#include "pointerbuttons.h"
#include "rawpicture.h"
#include "supportwindow.h"
#include "tapplication.h"
#include "tboardimage.h"
#include "thelpform.h"
#include "tsetupsupporter.h"
#include "ttechform.h"
#include "tthreejumper.h"
#include "windowframe.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Setup"));
    // The icon's pixels as the build read them from setup.ico: reading the
    // .ico here would take an image-format plugin.
    setWindowIcon(QIcon(QPixmap::fromImage(RawPicture::fromResource(QStringLiteral(":/setup.ico.raw")))));
    // The bounds the page was laid out in, outer ones; the window is aligned
    // to the work area once its content is there, and opens maximized.
    WindowFrame::SetOuterGeometry(this, WindowPlacement::MainFormBounds);

    setFont(NamedFont::sans(QStringLiteral("MS Sans Serif"), 8));

    auto *scroller = new ClientScroller(this);
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    scroller->setWidget(client);
    setCentralWidget(scroller);

    BoardPage::Load(*this);
    scroller->SetBoard(BoardImage1);
    AlignToWorkArea();
    connect(PlacementInputs::Of(this), &PlacementInputs::changed, this, &TMainForm::FollowWorkArea);
    FormCreate();
}

bool TMainForm::Restored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// Aligned to its client, the window fills the work area of its monitor
// whenever it is not maximized, until the user moves or resizes it.
void TMainForm::AlignToWorkArea()
{
    const WindowPlacement::Monitor monitor = WindowPlacement::MainMonitor(PlacementInputs::Of(this)->State());
    if (monitor.workArea.isEmpty())
        return;
    m_AlignedWorkArea = monitor.workArea;
    WindowFrame::SetOuterGeometry(this, WindowPlacement::RestoredMainForm(monitor));
    m_FollowsWorkArea = true;
}

void TMainForm::Realign()
{
    if (Restored() && m_FollowsWorkArea && isVisible())
        AlignToWorkArea();
}

// Of all that the placement follows, only the work area moves the window:
// its own moves and resizes do not.
void TMainForm::FollowWorkArea()
{
    if (WindowPlacement::MainMonitor(PlacementInputs::Of(this)->State()).workArea != m_AlignedWorkArea)
        Realign();
}

bool TMainForm::event(QEvent *event)
{
    // The frame round a restored window may differ from the maximized
    // one's; the manager's word on it comes a moment later.
    if (event->type() == WindowFrame::ExtentsChange) {
        Realign();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored from maximized, as the manager's restore button does: the
    // manager puts it back where it was before; it is then aligned, once
    // the manager is done.
    const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if ((old & Qt::WindowMaximized) && Restored())
        QMetaObject::invokeMethod(
                this, [this] { if (Restored()) AlignToWorkArea(); }, Qt::QueuedConnection);
}

// A move or a resize by the user ends the alignment; the manager's own do
// not.
bool TMainForm::ChangedByUser() const
{
    return WindowPlacement::MainFormChangedByUser(
            Restored(), { .pointerButtonHeld = PointerButtons::AnyHeld(),
                          .keyboardHeldElsewhere = KeyboardGrab::HeldElsewhere(),
                          .pointerOnFrame = false });
}

void TMainForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_FollowsWorkArea && ChangedByUser())
        m_FollowsWorkArea = false;
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_FollowsWorkArea && ChangedByUser())
        m_FollowsWorkArea = false;
}

QWidget *TMainForm::ClientArea() const
{
    return ::ClientArea::Of(this);
}

void TMainForm::FormCreate()
{
    TApplication::SetOnIdle([this](QObject *sender, bool &done) { SetSup->ApplicationIdle(sender, done); });
}

void TMainForm::Exit2Click()
{
    close();
}

void TMainForm::Howtousethisprogram1Click()
{
    if (SetSup->HelpForm())
        SupportWindow::Open(SetSup->HelpForm());
}

void TMainForm::TechnicalSupport1Click()
{
    if (SetSup->TechForm())
        SupportWindow::Open(SetSup->TechForm());
}

void TMainForm::PullJumperClick()
{
    switch (PullJumper->JumperState()) {
    case TThreeJumper::jsOpen:
        PullNoRadio->setChecked(true);
        break;
    case TThreeJumper::jsLeft:
        PullUpRadio->setChecked(true);
        break;
    case TThreeJumper::jsRight:
        PullDownRadio->setChecked(true);
        break;
    }
}

void TMainForm::PullRadioClick()
{
    if (PullUpRadio->isChecked())
        PullJumper->SetJumperState(TThreeJumper::jsLeft);
    else if (PullDownRadio->isChecked())
        PullJumper->SetJumperState(TThreeJumper::jsRight);
    else
        PullJumper->SetJumperState(TThreeJumper::jsOpen);
}

void TMainForm::BusPowerJumperClick()
{
    if (BusPowerJumper->JumperState() == TThreeJumper::jsRight)
        BusPowerRadio->setChecked(true);
    else
        ExtPowerRadio->setChecked(true);
}

void TMainForm::BusPowerRadioClick()
{
    BusPowerJumper->SetJumperState(BusPowerRadio->isChecked() ? TThreeJumper::jsRight : TThreeJumper::jsLeft);
}

// Closing the main window ends the program even while popups and the
// supporter's windows are still open.
void TMainForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}
