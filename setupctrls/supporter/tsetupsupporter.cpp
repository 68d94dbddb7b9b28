// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tsetupsupporter.h"

#include "anchorrules.h"
#include "clientarea.h"
#include "exceptionreporter.h"
#include "firstexposure.h"
#include "llzubwdm.h"
#include "namedfont.h"
#include "supportwindow.h"
#include "tapplication.h"
#include "thelpform.h"
#include "tpciform.h"
#include "ttechform.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int TimerInterval = 100;

const QEvent::Type SupportWindowsEvent = QEvent::Type(QEvent::registerEventType());

int showMessageBox(const QString &text, const QString &caption, unsigned flags)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text);
    if (flags & TSetupSupporter::MB_ICONEXCLAMATION)
        box.setIcon(QMessageBox::Warning);
    if ((flags & 0xF) == TSetupSupporter::MB_RETRYCANCEL) {
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(flags & TSetupSupporter::MB_DEFBUTTON2 ? QMessageBox::Cancel
                                                                    : QMessageBox::Retry);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    if (flags & TSetupSupporter::MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (flags & TSetupSupporter::MB_SETFOREGROUND) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    switch (box.exec()) {
    case QMessageBox::Retry:
        return TSetupSupporter::IDRETRY;
    case QMessageBox::Ok:
        return TSetupSupporter::IDOK;
    default:
        return TSetupSupporter::IDCANCEL;
    }
}

int ask(const TSetupSupporter::MessageBoxFunction &answerer, const QString &text, const QString &caption,
        unsigned flags)
{
    return answerer ? answerer(text, caption, flags) : showMessageBox(text, caption, flags);
}

} // namespace

TSetupSupporter::MessageBoxFunction &TSetupSupporter::messageBox()
{
    static MessageBoxFunction function;
    return function;
}

TSetupSupporter::TimerStarter &TSetupSupporter::timerStarter()
{
    static TimerStarter starter;
    return starter;
}

TSetupSupporter::WindowCheck &TSetupSupporter::windowCheck()
{
    static WindowCheck check;
    return check;
}

// Receives the supporter's timer. An exception from a tick is reported
// here, so the timer carries on in whatever state the tick left it.
class TSetupSupporter::TTimerWindow : public QObject
{
public:
    explicit TTimerWindow(TSetupSupporter *supporter)
        : QObject(supporter), m_Supporter(supporter)
    {
        setObjectName(QStringLiteral("TimerWindow"));
    }

    void Kill()
    {
        if (m_TimerId) {
            killTimer(m_TimerId);
            m_TimerId = 0;
        }
    }

    void Start()
    {
        const TimerStarter &starter = TSetupSupporter::timerStarter();
        // Never early, as a coarse timer may be: the instructions window is
        // to open a full interval after the main window's first painting.
        m_TimerId = starter ? starter(this, TimerInterval) : startTimer(TimerInterval, Qt::PreciseTimer);
        if (!m_TimerId)
            throw EOutOfResources(TSetupSupporter::tr("Not enough timers available").toLocal8Bit().toStdString());
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        try {
            m_Supporter->TimerTick();
        } catch (...) {
            ExceptionReporter::HandleException(std::current_exception());
        }
    }

private:
    TSetupSupporter *m_Supporter;
    int m_TimerId = 0;
};

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner), m_TimerWindow(new TTimerWindow(this))
{
}

// The windows and the label belong to the main window and stay; only the
// timer has to stop before the supporter goes.
TSetupSupporter::~TSetupSupporter()
{
    m_TimerWindow->Kill();
}

QObject *TSetupSupporter::TimerWindow() const
{
    return m_TimerWindow;
}

// A receiver that joins the calibration passes restarts the timer, so that
// the first pass it hears comes a full interval after it joined.
void TSetupSupporter::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TSetupSupporter::beginCalib))
        UpdateTimer();
}

void TSetupSupporter::ApplicationIdle(QObject *, bool &)
{
    // Removed before the build, so that a build that fails is not retried
    // at every idle moment.
    TApplication::SetOnIdle(nullptr);
    BuildWindows();
}

void TSetupSupporter::BuildWindows()
{
    QMainWindow *mainForm = TApplication::MainForm();
    if (!mainForm)
        throw std::logic_error("The setup supporter's windows need the application's main window");

    const QString cardName = CardName();

    QWidget *client = ClientArea::Of(mainForm) ? ClientArea::Of(mainForm) : mainForm;
    m_HeaderLabel = new QLabel(client);
    m_HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    m_HeaderLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_HeaderLabel->setFont(NamedFont::sans(QStringLiteral("Tahoma"), 18, QFont::Bold));
    QPalette black = m_HeaderLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_HeaderLabel->setPalette(black);
    m_HeaderLabel->setGeometry(0, 0, client->width(), m_HeaderLabel->fontMetrics().height());
    AnchorRules::Set(m_HeaderLabel, akLeft | akTop | akRight);
    // A label is drawn on the window itself, beneath the controls that have
    // windows of their own: where a small window pushes the board image up
    // under the title, the board keeps the pointer.
    m_HeaderLabel->lower();
    m_HeaderLabel->show();

    // The first idle moment comes while the window manager is still framing
    // and mapping the main window. What the window shows is built now, so
    // that its first painting has it; the windows that stay hidden would
    // only hold that painting up, and are built as soon as it is done.
    QWindow *mainWindow = mainForm->windowHandle();
    const bool supportWindowsLater = mainForm->isVisible() && mainWindow && !mainWindow->isExposed();
    if (supportWindowsLater)
        FirstExposure::PostAfter(mainWindow, this, SupportWindowsEvent);
    else
        BuildSupportWindows();

    bool found = true;
    if (m_OnGetCardString) {
        QMenu *fileMenu = nullptr;
        if (auto *mainMenu = qobject_cast<QMenuBar *>(mainForm->menuWidget())) {
            const QList<QAction *> topLevel = mainMenu->actions();
            //: The main window's File menu, by which the supporter finds it.
            const QString fileCaption = tr("&File");
            const auto file = std::find_if(topLevel.begin(), topLevel.end(), [&fileCaption](QAction *item) {
                return item->text() == fileCaption;
            });
            if (file != topLevel.end())
                fileMenu = (*file)->menu();
        }
        if (fileMenu) {
            auto *item = new QAction(tr("Display %1 Cards Installed").arg(cardName), fileMenu);
            item->setObjectName(QStringLiteral("DisplayPCI"));
            connect(item, &QAction::triggered, this, [this, item] { DisplayPCIClick(item); });
            fileMenu->insertAction(fileMenu->actions().value(0), item);
        }

        m_PCIForm = new TPCIForm(mainForm, cardName);
        connect(m_PCIForm->CloseButton, &QPushButton::clicked, this,
                [this] { CloseButtonClick(m_PCIForm->CloseButton); });
        found = FillCardsList();
    } else {
        m_PCIForm = nullptr;
    }

    if (found) {
        m_HeaderLabel->setText((m_bSeries ? tr("%1 Series Settings Program") : tr("%1 Settings Program"))
                                   .arg(cardName));
    } else {
        m_PCIForm->PCIMemo->setPlainText(tr("No Card Found"));
        m_HeaderLabel->setText((m_bSeries ? tr("No %1 Series Card Found") : tr("No %1 Found")).arg(cardName));
    }

    // The instructions window opens a full interval after it has been
    // built, so never sooner than that after the main window's first
    // painting; built later, it arms the timer itself.
    if (!supportWindowsLater)
        ShowHelpWhenDue();
}

QString TSetupSupporter::CardName() const
{
    return m_UseCardNameB ? m_CardNameB : m_CardNameA;
}

// The instructions and technical-support windows, once, during the build or
// just after the main window's first painting.
void TSetupSupporter::BuildSupportWindows()
{
    QMainWindow *mainForm = TApplication::MainForm();
    if (m_HelpForm || !mainForm)
        return;
    const WindowCheck &check = windowCheck();
    if (check)
        check(QStringLiteral("HelpForm"));
    m_HelpForm = new THelpForm(mainForm, THelpForm::InstructionsText(m_CompanyName, CardName(),
                                                                     m_bSeries, m_MultiPort,
                                                                     bool(m_OnGetCardString)));
    if (check)
        check(QStringLiteral("TechForm"));
    m_TechForm = new TTechForm(mainForm, TTechForm::SupportText(m_CompanyName, m_CallHow));
    connect(m_TechForm->CloseButton, &QPushButton::clicked, this,
            [this] { CloseButtonClick(m_TechForm->CloseButton); });
}

void TSetupSupporter::ShowHelpWhenDue()
{
    m_ShowHelpPending = true;
    UpdateTimer();
}

// The rest of the build, after the first painting. It runs once: a failure
// is reported, like one in the build's first part, and leaves the
// instructions window unopened and the timer as it was.
bool TSetupSupporter::event(QEvent *event)
{
    if (event->type() != SupportWindowsEvent)
        return QObject::event(event);
    try {
        BuildSupportWindows();
        if (m_HelpForm)
            ShowHelpWhenDue();
    } catch (...) {
        ExceptionReporter::HandleException(std::current_exception());
    }
    return true;
}

// Without a complete binding there is no card count to ask for: the entry
// point may be missing, or left over from a library that lacks others. That
// reads as no cards.
bool TSetupSupporter::FillCardsList()
{
    LLZUBWDM::LoadDriverLibrary();
    bool found = false;
    const int32_t count = LLZUBWDM::DriverBound ? LLZUBWDM::GetNumCards() : 0;
    if (count <= 0)
        return false;

    m_PCIForm->PCIMemo->clear();
    for (int32_t cardIndex = 0; cardIndex < count; ++cardIndex) {
        const QString text = m_OnGetCardString(this, cardIndex);
        if (!text.isEmpty()) {
            m_PCIForm->PCIMemo->appendPlainText(text);
            found = true;
        }
    }
    return found;
}

void TSetupSupporter::DisplayPCIClick(QObject *)
{
    if (m_PCIForm->isVisible())
        m_PCIForm->raise();
    else
        SupportWindow::Open(m_PCIForm);
}

void TSetupSupporter::CloseButtonClick(QObject *sender)
{
    if (auto *button = qobject_cast<QWidget *>(sender))
        button->parentWidget()->hide();
}

void TSetupSupporter::UpdateTimer()
{
    m_TimerWindow->Kill();
    if (m_Calibrating || m_ShowHelpPending)
        m_TimerWindow->Start();
}

void TSetupSupporter::SetCalibrating(bool value)
{
    if (value == m_Calibrating)
        return;
    m_Calibrating = value;
    UpdateTimer();
}

void TSetupSupporter::TimerTick()
{
    if (m_ShowHelpPending) {
        SupportWindow::Open(m_HelpForm);
        m_ShowHelpPending = false;
        UpdateTimer();
        return;
    }

    emit beginCalib(this);

    if (!m_OnGetCalibString) {
        SetCalibrating(false);
        ask(messageBox(), tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
            tr("OnGetCalibString Not Assigned"),
            MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
        StopCalibration();
        return;
    }

    for (const TCalibDisplay &display : m_CalibDisplays) {
        if (QWidget *control = display.HideOnTick ? display.HideOnTick() : nullptr)
            control->hide();
    }

    bool itsAllBad = true;
    for (int channel = 0; channel < m_Channels; ++channel)
        ShowChannelString(quint8(channel), m_OnGetCalibString(this, quint8(channel), itsAllBad));

    if (itsAllBad) {
        // The timer stops first, so that no pass starts while the box is open.
        SetCalibrating(false);
        const int answer = ask(
            messageBox(),
            tr("Total A/D failure. The card may not be installed, or it may be installed at a "
               "different base address."),
            tr("Total A/D failure"),
            MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
        if (answer == IDRETRY)
            SetCalibrating(true);
        else
            StopCalibration();
    }
}

void TSetupSupporter::ShowChannelString(quint8 channel, const QString &text)
{
    //: A line of the calibration readings: %1 is the channel's number, %2 its reading.
    const QString line = tr("Channel %1\t%2").arg(QString::number(channel), text);
    for (const TCalibDisplay &display : m_CalibDisplays) {
        QPlainTextEdit *lines = display.ReadingLines ? display.ReadingLines() : nullptr;
        if (!lines)
            continue;
        const QTextBlock block = lines->document()->findBlockByNumber(channel);
        if (!block.isValid())
            throw std::out_of_range("List index out of bounds (" + std::to_string(channel) + ")");
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(line);
    }
}

void TSetupSupporter::StopCalibration()
{
    if (m_ChangeButtons) {
        for (const TCalibDisplay &display : m_CalibDisplays) {
            QAbstractButton *button = display.ActionButton ? display.ActionButton() : nullptr;
            if (!button)
                continue;
            disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { emit startButtonClick(button); });
            button->setText(tr("Start"));
        }
    }
    SetCalibrating(false);
}

void TSetupSupporter::AddCalibDisplay(TCalibDisplay display)
{
    m_CalibDisplays.push_back(std::move(display));
}

void TSetupSupporter::StartCalibration()
{
    SetCalibrating(true);
}
