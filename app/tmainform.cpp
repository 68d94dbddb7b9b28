// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tmainform.h"

#include "boardpage.h"
#include "clientarea.h"
#include "clientscroller.h"
#include "keyboardgrab.h"
#include "namedfont.h"
#include "pointerbuttons.h"
#include "rawpicture.h"
#include "screenwatch.h"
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
    setWindowTitle(QStringLiteral("Setup"));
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
    connect(ScreenWatch::Instance(), &ScreenWatch::changed, this, &TMainForm::FollowWorkArea);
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
    const QScreen *monitor = screen();
    if (!monitor)
        return;
    const QRect outer = WindowPlacement::RestoredMainForm({ monitor->geometry(), monitor->availableGeometry() });
    // The frame round a restored window may differ from the maximized
    // one's; the manager's word on it comes a moment later.
    if (internalWinId())
        WindowFrame::Watch(this);
    WindowFrame::SetOuterGeometry(this, outer);
    m_FollowsWorkArea = true;
}

void TMainForm::FollowWorkArea()
{
    if (Restored() && m_FollowsWorkArea && isVisible())
        AlignToWorkArea();
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == WindowFrame::ExtentsChange) {
        ClientArea::LearnMaximized(this);
        FollowWorkArea();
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

// A move or a resize by the user ends the alignment: a drag, or one made
// from the keyboard while the manager holds it. The manager's own, made
// with neither, do not.
bool TMainForm::ChangedByUser() const
{
    return Restored() && (PointerButtons::AnyHeld() || KeyboardGrab::HeldElsewhere());
}

void TMainForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_FollowsWorkArea && ChangedByUser())
        m_FollowsWorkArea = false;
    ClientArea::LearnMaximized(this);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_FollowsWorkArea && ChangedByUser())
        m_FollowsWorkArea = false;
    ClientArea::LearnMaximized(this);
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
