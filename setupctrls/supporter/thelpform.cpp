// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "thelpform.h"

#include "activatefirstevent.h"
#include "anchorrules.h"
#include "clientarea.h"
#include "firstexposure.h"
#include "namedfont.h"
#include "placementinputs.h"
#include "richtextreader.h"
#include "supportwindow.h"
#include "tapplication.h"
#include "tboardimage.h"
#include "windowframe.h"
#include "windowplacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Names go into the RTF as text: characters that RTF would read as markup
// are escaped, and anything beyond ASCII is written as a Unicode escape so
// that no code page is involved.
QByteArray rtfText(const QString &text)
{
    QByteArray result;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == '\\' || code == '{' || code == '}') {
            result += '\\';
            result += char(code);
        } else if (code >= 0x20 && code < 0x7F) {
            result += char(code);
        } else {
            result += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return result;
}

// Rich text that a translation supplies, markup and all: only what lies
// beyond ASCII is escaped.
QByteArray rtfMarkup(const QString &rtf)
{
    QByteArray result;
    for (const QChar c : rtf) {
        const char16_t code = c.unicode();
        if (code < 0x80)
            result += char(code);
        else
            result += "\\u" + QByteArray::number(qint16(code)) + '?';
    }
    return result;
}

// Posted to the window once the main window is on the screen.
const QEvent::Type WatchFrameEvent = QEvent::Type(QEvent::registerEventType());

// The screen the laid-out size is meant for, 800 wide at 16:9: on a larger one the window grows by as much.
constexpr double LaidOutScreenWidth = 800.0;
constexpr double LaidOutScreenHeight = 450.0;

// Fitting leaves the Start button on the window's bottom edge; this much room goes back below it.
constexpr int BelowStartButton = 8;

// The window grows with the screen so that the text stays readable on large
// screens; it never shrinks below its laid-out size.
QSize scaledClientSize(QSize laidOut)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double s = std::max(1.0, std::min(screen.height() / LaidOutScreenHeight,
                                            screen.width() / LaidOutScreenWidth));
    return QSize(int(std::nearbyint(laidOut.width() * s)), int(std::nearbyint(laidOut.height() * s)));
}

} // namespace

QByteArray THelpForm::InstructionsText(const QString &companyName, const QString &cardName,
                                       bool bSeries, bool multiPort, bool listsCards)
{
    //: The heading of the instructions; %1 is the company's name, %2 the card's.
    const QString heading = bSeries ? tr("%1 %2 Series Settings Program")
                                    //: The heading of the instructions; %1 is the company's name, %2 the card's.
                                    : tr("%1 %2 Settings Program");
    QString document =
        //: Rich text (RTF): keep the groups in braces and the control words, translate the
        //: words they enclose. %1 is the heading.
        tr(R"({\b %1}\par\par\fs24)" "\n"
           R"(This program will help you configure the option jumpers and settings associated with )"
           R"(this product. You should have the product in-hand when first using this program.\par\par)" "\n"
           R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.)"
           R"(\par\par)" "\n"
           R"({\cf2\fs24\b Blue circles} are informational only. They provide information on )"
           R"(standard and optional features of the product family.\par\par)" "\n"
           R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require )"
           R"(actually controlling the hardware device. Run this settings program again once the card )"
           R"(is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this )"
           R"(program, then perform the {\cf3 calibration circles}.\par\par)" "\n"
           R"(Mouse over the highlight circles to see configuration or information popups for )"
           R"({\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make )"
           R"(its popup remain on-screen. You can have all or as many of these popups onscreen at the )"
           R"(same time as you desire.\par\par)" "\n")
            .arg(rtfText(heading.arg(companyName, cardName)));
    if (multiPort) {
        //: Rich text (RTF), as the instructions before it.
        document += tr(R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the )"
                       R"(configuration options for each port are handled identically; this program only )"
                       R"(shows the setup once, but you need to perform this setup for each group of )"
                       R"(options on your device.\par\par)" "\n");
    }
    if (listsCards) {
        //: Rich text (RTF), as the instructions before it; %1 is the card's name. The quoted
        //: command is the one in the File menu.
        document += tr(R"(To see a list of %1 cards installed, click "Display %1 Cards Installed" under )"
                       R"(the File menu.\par\par)" "\n")
                        .arg(rtfText(cardName));
    }
    // The document keeps to the code page it names, its text beyond ASCII
    // in Unicode escapes, and Windows's line ends.
    document.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)" "\r\n"
        + rtfMarkup(document) + '}';
}

THelpForm::THelpForm(QWidget *owner, const QByteArray &instructions)
    : QWidget(owner)
{
    SupportWindow::Prepare(this, QStringLiteral("HelpForm"),
                           tr("Instructions for Settings utility"));

    HelpLabel = new QLabel(tr("How to use this program"), this);
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    HelpLabel->setFont(NamedFont::sans(QStringLiteral("Verdana"), 12, QFont::Bold));
    // The heading's height is worked out as the window opens: it takes the
    // heading's font, and the program's first use of a font searches the
    // desktop's fonts at some cost, which the start-up need not bear for a
    // window that opens later. The window is fitted to its controls all the
    // same, since the heading starts at its top-left corner at any height
    // and one line of it ends far above the text box's bottom.
    HelpLabel->setGeometry(0, 0, width(), 0);
    AnchorRules::Set(HelpLabel, akLeft | akTop | akRight);

    HelpRich = new QTextEdit(this);
    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setGeometry(0, 24, 305, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = HelpRich->palette();
    grey.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    HelpRich->setPalette(grey);
    RichTextReader::load(HelpRich->document(), instructions);
    // The box's own cursor was pushed along by the loading; the reader
    // starts at the title.
    HelpRich->moveCursor(QTextCursor::Start);

    StartButton = new QPushButton(tr("Start"), this);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->setGeometry(0, 105, 173, 25);
    StartButton->setDefault(true);
    SupportWindow::MakeCancelButton(StartButton);
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
    connect(StartButton, &QPushButton::clicked, this, &THelpForm::StartButtonClick);

    // The heading spans the client width; it is laid out before the window
    // is shown, when no resize reaches its anchors yet.
    resize(HelpRich->width(), height());
    HelpLabel->resize(width(), HelpLabel->height());
    SupportWindow::FitToChildren(this);
    resize(width(), height() + BelowStartButton);

    AnchorRules::Set(HelpRich, akLeft | akTop | akRight | akBottom);
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    AnchorRules::Set(StartButton, akBottom);

    resize(scaledClientSize(size()));

    // Centred by its frame when it opens, a moment from now: the manager
    // is asked for that frame well before, so that its answer is there by
    // then. Asking makes the window's native window, which with its first
    // configuration and the layout of the text that follows takes a while;
    // that waits until the main window has been painted, and the work that
    // its painting left waiting is done.
    const QMainWindow *mainForm = TApplication::MainForm();
    QWindow *mainWindow = mainForm ? mainForm->windowHandle() : nullptr;
    if (mainWindow && !mainWindow->isExposed())
        FirstExposure::PostAfter(mainWindow, this, WatchFrameEvent);
    else
        WindowFrame::Watch(this);
}

bool THelpForm::event(QEvent *event)
{
    if (event->type() != WatchFrameEvent)
        return QWidget::event(event);
    // Opened already, it has asked as it opened.
    if (!isVisible())
        WindowFrame::Watch(this);
    return true;
}

void THelpForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (HelpLabel->height() == 0)
            HelpLabel->resize(HelpLabel->width(), HelpLabel->sizeHint().height());
        WindowFrame::Watch(this);
        CentreOnMainForm();
    }
    QWidget::setVisible(visible);
}

void THelpForm::CentreOnMainForm()
{
    QMainWindow *mainForm = TApplication::MainForm();
    if (!mainForm)
        return;
    // Outer rectangles on both sides: the frame goes round the centre, not
    // the client area.
    const WindowPlacement::PlacementState &state = PlacementInputs::Of(mainForm)->State();
    const QSize own = size().grownBy(WindowFrame::Margins(this));
    const QRect workArea = state.monitors.isEmpty() ? state.main.frame : WindowPlacement::MainMonitor(state).workArea;
    WindowFrame::PlaceOuter(this, WindowPlacement::CentredOver(state.main.frame, own, workArea).topLeft());
}

void THelpForm::StartButtonClick()
{
    hide();

    QMainWindow *mainForm = TApplication::MainForm();
    // The first spot is shown on the main window, which the user may have
    // minimized while reading: it is brought back first, as it was.
    if (mainForm && mainForm->isMinimized()) {
        mainForm->setWindowState(mainForm->windowState() & ~Qt::WindowMinimized);
        mainForm->activateWindow();
    }
    const QWidget *client = mainForm ? ClientArea::Of(mainForm) : nullptr;
    if (!client)
        return;
    for (QObject *child : client->children()) {
        if (auto *boardImage = qobject_cast<TBoardImage *>(child)) {
            ActivateFirstEvent activateFirst(0, 0);
            QCoreApplication::sendEvent(boardImage, &activateFirst);
            return;
        }
    }
}

void THelpForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        StartButton->click();
    else
        QWidget::keyPressEvent(event);
}
