// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "activatefirstevent.h"
#include "instructionstext.h"
#include "tapplication.h"
#include "tboardimage.h"
#include "thelpform.h"
#include "tpciform.h"
#include "ttechform.h"

#include <QtTest>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// A window of the ordinary kind, with a taskbar entry and its minimize and
// maximize boxes on every manager, kept on top of other windows.
bool OrdinaryWindowOnTop(const QWidget *form)
{
    const Qt::WindowFlags flags = form->windowFlags();
    // windowType compares only the type bits, so a Tool or Dialog form fails even with all four
    // flags set.
    return form->windowType() == Qt::Window && (flags & Qt::WindowMinimizeButtonHint)
        && (flags & Qt::WindowMaximizeButtonHint) && (flags & Qt::WindowCloseButtonHint)
        && (flags & Qt::WindowStaysOnTopHint);
}

// The note paragraph's RTF exactly as InstructionsText holds it. Removing it gives the expected
// text for a single-port card.
const QByteArray notePieces =
    R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration )"
    R"(options for each port are handled identically; this program only shows the setup once, but you )"
    R"(need to perform this setup for each group of options on your device.\par\par)" "\r\n";
// The paragraph the text gains when it lists cards.
const QByteArray cardsPieces =
    R"(To see a list of QRV-PIN-40 cards installed, click "Display QRV-PIN-40 Cards Installed" under )"
    R"(the File menu.\par\par)" "\r\n";

// The format of the first character of run inside phrase.
QTextCharFormat formatOf(const QTextDocument *document, const QString &phrase, const QString &run)
{
    // When the phrase is missing or does not contain the run, a default, invalid format comes
    // back, which renderedFormats rejects. The +1 is needed because a cursor reports the format of
    // the character before its position. For run "provide" in "Yellow circles provide", indexOf
    // gives 15, and the cursor at start + 16 reports the 'p'.
    const QTextCursor found = document->find(phrase);
    if (found.isNull() || !phrase.contains(run))
        return {};
    // QTextCursor takes a non-const document; this cursor only moves and reads.
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    cursor.setPosition(found.selectionStart() + int(phrase.indexOf(run)) + 1);
    return cursor.charFormat();
}

// Records the board images that were asked to activate their first spot.
class ActivationRecorder : public QObject
{
public:
    QList<QObject *> activated;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every activation event is swallowed, whatever its parameters, so the image's own handler
        // never sees it. Only those with both parameters zero are recorded, in the order they
        // arrive. Every other event passes on.
        if (event->type() == ActivateFirstEvent::WM_ACTIVATEFIRST) {
            const auto *message = static_cast<ActivateFirstEvent *>(event);
            if (message->WParam == 0 && message->LParam == 0)
                activated << watched;
            return true;
        }
        return false;
    }
};

// A subclass with TBoardImage's constructors, used by startButton to check that an image of a
// derived class is found too.
class DerivedBoardImage : public TBoardImage
{
public:
    using TBoardImage::TBoardImage;
};

} // namespace

class tst_SupportWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void instructionsText();
    void instructionsPieces_data();
    void instructionsPieces();
    void namesAreTextInInstructions();
    void renderedFormats();
    void helpFormLayout();
    void helpFormCentredOverMainForm();
    void firstLinesInTheTextBox();
    void techFormLayout();
    void pciFormLayout();
    void startButton_data();
    void startButton();
    void startButtonRestoresMainForm();
    void startButtonKeys_data();
    void startButtonKeys();
    void escapePressesClose();

private:
    THelpForm *makeHelpForm();

    std::unique_ptr<QMainWindow> m_MainForm;
    std::optional<TApplication::ScopedMainForm> m_Registered;
};

// Each test gets a fresh 800 x 600 main window at (100, 50), with an empty central widget that
// startButton fills, registered through ScopedMainForm.
void tst_SupportWindows::init()
{
    m_MainForm = std::make_unique<QMainWindow>();
    m_MainForm->setCentralWidget(new QWidget);
    m_MainForm->setGeometry(100, 50, 800, 600);
    m_Registered.emplace(m_MainForm.get());
}

void tst_SupportWindows::cleanup()
{
    // The registration is reset before the window it points to is destroyed, so it never outlives
    // it.
    m_Registered.reset();
    m_MainForm.reset();
}

// The reference arguments (series, several ports, no cards list) match InstructionsText. The form
// is a child of the main window, and the caller owns it.
THelpForm *tst_SupportWindows::makeHelpForm()
{
    return new THelpForm(m_MainForm.get(),
                         THelpForm::InstructionsText(QStringLiteral("KELDO"), QStringLiteral("QRV-PIN-40"),
                                                     true, true, false));
}

void tst_SupportWindows::instructionsText()
{
    QCOMPARE(THelpForm::InstructionsText(QStringLiteral("KELDO"), QStringLiteral("QRV-PIN-40"), true,
                                         true, false),
             InstructionsText);
}

void tst_SupportWindows::instructionsPieces_data()
{
    QTest::addColumn<bool>("bSeries");
    QTest::addColumn<bool>("multiPort");
    QTest::addColumn<bool>("listsCards");

    QTest::newRow("single port") << true << false << false;
    QTest::newRow("cards list") << true << true << true;
    QTest::newRow("cards list, single port") << true << false << true;
    QTest::newRow("no series") << false << true << false;
}

// Builds the expected RTF by editing the reference: it drops " Series", removes the note paragraph
// for one port, or inserts the cards paragraph. It then checks that a form built from the text
// shows the same choices.
void tst_SupportWindows::instructionsPieces()
{
    QFETCH(bool, bSeries);
    QFETCH(bool, multiPort);
    QFETCH(bool, listsCards);

    const QByteArray rtf = THelpForm::InstructionsText(QStringLiteral("KELDO"), QStringLiteral("QRV-PIN-40"),
                                                       bSeries, multiPort, listsCards);
    QByteArray expected = InstructionsText;
    if (!bSeries)
        expected.replace(" Series Settings Program}", " Settings Program}");
    if (!multiPort)
        expected.replace(notePieces, "");
    // size() - 1 is the index of the final '}', so the paragraph lands inside the document group.
    if (listsCards)
        expected.insert(expected.size() - 1, cardsPieces);
    QCOMPARE(rtf, expected);

    THelpForm form(m_MainForm.get(), rtf);
    const QString text = form.HelpRich->toPlainText();
    QCOMPARE(text.startsWith(bSeries ? QStringLiteral("KELDO QRV-PIN-40 Series Settings Program\n")
                                     : QStringLiteral("KELDO QRV-PIN-40 Settings Program\n")),
             true);
    QCOMPARE(text.contains(QStringLiteral("Note: Make sure")), multiPort);
    QCOMPARE(text.contains(QStringLiteral("click \"Display QRV-PIN-40 Cards Installed\" under the File menu.")),
             listsCards);
}

// Names are shown as written, whatever characters they hold.
void tst_SupportWindows::namesAreTextInInstructions()
{
    // The company holds RTF braces, a backslash and non-ASCII characters; the plain text must show
    // them unchanged.
    const QString company = QStringLiteral("K{E}L\\D\u00D6 \u2116");
    THelpForm form(m_MainForm.get(),
                   THelpForm::InstructionsText(company, QStringLiteral("QRV"), false, false, true));
    const QString text = form.HelpRich->toPlainText();
    QVERIFY2(text.startsWith(company + QStringLiteral(" QRV Settings Program\n")), qPrintable(text));
    // listsCards is true here, so the text must end with the cards paragraph.
    QVERIFY(text.endsWith(QStringLiteral("under the File menu.\n\n")));
}

void tst_SupportWindows::renderedFormats()
{
    std::unique_ptr<THelpForm> form(makeHelpForm());
    const QTextDocument *document = form->HelpRich->document();

    const QTextCharFormat title = formatOf(document, QStringLiteral("KELDO QRV-PIN-40 Series Settings Program"),
                                           QStringLiteral("KELDO"));
    QVERIFY(title.fontFamilies().toStringList().contains(QStringLiteral("Verdana")));
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QCOMPARE(title.fontPointSize(), 16.0);
    QCOMPARE(title.foreground().color(), QColor(64, 64, 64));

    // Each run is found inside a phrase that occurs once.
    struct Run
    {
        QString phrase;
        QString run;
        QColor colour;
        bool bold;
        qreal size;
    };
    const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
    // The "provide" and "Make sure" rows check that the formatting of the run before them ends at
    // its group's closing brace.
    const QList<Run> runs{
        {QStringLiteral("Yellow circles provide"), QStringLiteral("Yellow circles"), yellow, true, 12},
        {QStringLiteral("Yellow circles provide"), QStringLiteral("provide"), grey, false, 12},
        {QStringLiteral("Blue circles are"), QStringLiteral("Blue circles"), blue, true, 12},
        {QStringLiteral("Red circles handle"), QStringLiteral("Red circles"), red, true, 12},
        {QStringLiteral("the setup circles"), QStringLiteral("setup circles"), yellow, false, 12},
        {QStringLiteral("the calibration circles."), QStringLiteral("calibration circles"), red, false, 12},
        {QStringLiteral("for setup, features, and calibration."), QStringLiteral("setup"), yellow, false, 12},
        {QStringLiteral("for setup, features, and calibration."), QStringLiteral("features"), blue, false, 12},
        {QStringLiteral("for setup, features, and calibration."), QStringLiteral("calibration"), red, false, 12},
        {QStringLiteral("Note: Make sure"), QStringLiteral("Note:"), grey, true, 16},
        {QStringLiteral("Note: Make sure"), QStringLiteral("Make sure"), grey, false, 12},
    };
    for (const Run &run : runs) {
        const QTextCharFormat format = formatOf(document, run.phrase, run.run);
        QVERIFY2(format.isValid(), qPrintable(run.phrase));
        QCOMPARE(format.foreground().color(), run.colour);
        QCOMPARE(format.fontWeight() == QFont::Bold, run.bold);
        QCOMPARE(format.fontPointSize(), run.size);
    }
    // The RTF has two spaces after \emdash; the first ends the control word, so one space remains.
    QVERIFY(document->toPlainText().contains(QStringLiteral("option group \u2014 the configuration")));
    QCOMPARE(form->HelpRich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));
    QVERIFY(form->HelpRich->isReadOnly());
}

// Run once per screen configuration (see the CMake file); the expected
// client size belongs to the primary screen of the run.
void tst_SupportWindows::helpFormLayout()
{
    // Expected client sizes by primary screen; the two smallest screens share one size. An
    // unlisted screen gives an invalid QSize, which the check below reports.
    const QMap<QPair<int, int>, QSize> clientSizes{
        {{640, 480}, QSize(305, 138)},
        {{800, 600}, QSize(305, 138)},
        {{1024, 768}, QSize(390, 177)},
        {{1280, 1024}, QSize(488, 221)},
        {{1920, 1080}, QSize(732, 331)},
    };
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize client = clientSizes.value({screen.width(), screen.height()});
    QVERIFY2(client.isValid(), "no expected size for this screen");

    std::unique_ptr<THelpForm> form(makeHelpForm());
    QCOMPARE(form->objectName(), QStringLiteral("HelpForm"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Instructions for Settings utility"));
    QVERIFY(form->isWindow());
    QVERIFY(OrdinaryWindowOnTop(form.get()));
    QCOMPARE(form->parentWidget(), m_MainForm.get());
    QVERIFY(!form->isVisible());
    // The size is set before the first show and must survive it.
    QCOMPARE(form->size(), client);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->size(), client);
    QCOMPARE(form->HelpLabel->text(), QStringLiteral("How to use this program"));
    QCOMPARE(form->HelpLabel->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(form->HelpLabel->width(), client.width());
    QCOMPARE(form->HelpLabel->height(), form->HelpLabel->sizeHint().height());
    QCOMPARE(form->HelpLabel->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(form->HelpLabel->font().pointSize(), 12);
    QVERIFY(form->HelpLabel->font().bold());
    QCOMPARE(form->HelpLabel->font().styleHint(), QFont::SansSerif);
    // The text box starts 24 pixels down and leaves 65 below: for 305 x 138 that is QRect(0, 24,
    // 305, 73).
    QCOMPARE(form->HelpRich->geometry(), QRect(0, 24, client.width(), client.height() - 65));
    QVERIFY(form->HelpRich->verticalScrollBar()->maximum() > 0);
    QCOMPARE(form->HelpRich->verticalScrollBar()->value(), 0);

    QPushButton *start = form->StartButton;
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QCOMPARE(start->size(), QSize(173, 25));
    // bottom() is the button's last pixel row, so height - bottom - 1 is the 8-pixel gap under it.
    QCOMPARE(form->height() - start->geometry().bottom() - 1, 8);
    QVERIFY(qAbs(start->x() + 173 / 2 - client.width() / 2) <= 1);
    // On the smallest client, 305 / 2 - 173 / 2 = 152 - 86 = 66 across, and 138 - 8 - 25 = 105
    // down.
    if (client == QSize(305, 138))
        QCOMPARE(start->pos(), QPoint(66, 105));
}

void tst_SupportWindows::helpFormCentredOverMainForm()
{
    m_MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_MainForm.get()));
    std::unique_ptr<THelpForm> form(makeHelpForm());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QRect main = m_MainForm->frameGeometry();
    const QRect own = form->frameGeometry();
    // Both sides use frame geometry, so the window frames count in the centring.
    QCOMPARE(own.left(), main.left() + (main.width() - own.width()) / 2);
    QCOMPARE(own.top(), main.top() + (main.height() - own.height()) / 2);

    // Centred again when shown again after the main window moved.
    form->hide();
    m_MainForm->move(main.topLeft() + QPoint(40, 30));
    form->show();
    // Polls, because the move of a shown window can be reported after show returns.
    QTRY_COMPARE(form->frameGeometry().topLeft(), own.topLeft() + QPoint(40, 30));
}

// The text box, as the window opens on a 1280 x 1024 screen, shows the
// heading line and the first three lines of the body: it does not where a
// missing family falls back to a face larger than the one named.
void tst_SupportWindows::firstLinesInTheTextBox()
{
    if (QFontDatabase::families().isEmpty())
        QSKIP("no fonts on this platform (Qt's offscreen one on Windows brings none)");
    if (QGuiApplication::primaryScreen()->geometry().height() < 1024)
        QSKIP("the text box grows with the screen; it holds these lines from 1280 x 1024 up");
    std::unique_ptr<THelpForm> form(makeHelpForm());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QTextDocument *document = form->HelpRich->document();
    QTextBlock body = document->begin();
    while (body.isValid() && !body.text().startsWith(QStringLiteral("This program will help")))
        body = body.next();
    QVERIFY(body.isValid());
    // The third line of text from there, the paragraphs' blank lines not
    // counted: on a wide screen the first paragraph takes only two.
    qreal bottom = 0;
    int lines = 0;
    // Sums the bottom of each of the first three non-empty lines in document coordinates: the
    // layout's position plus the line's offset and height. Empty blocks are passed by the isEmpty
    // check, so they never add to lines.
    for (QTextBlock block = body; block.isValid() && lines < 3; block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount() && !block.text().isEmpty() && lines < 3; ++i, ++lines)
            bottom = layout->position().y() + layout->lineAt(i).y() + layout->lineAt(i).height();
    }
    QCOMPARE(lines, 3);
    const int shown = form->HelpRich->viewport()->height();
    // The failure message names the family actually resolved for the body, which shows which face
    // a missing family fell back to.
    QVERIFY2(bottom <= shown,
             qPrintable(QStringLiteral("the third line ends at %1 in a box %2 high, in %3")
                            .arg(bottom).arg(shown)
                            .arg(QFontInfo(body.begin().fragment().charFormat().font()).family())));
}

// SupportText splices in the name and the contact phrase. Its paragraphs are joined by CR LF CR
// LF, which the memo shows as three blocks with an empty middle one.
void tst_SupportWindows::techFormLayout()
{
    const QString text = TTechForm::SupportText(QStringLiteral("KELDO"), QStringLiteral("at 555-0100"));
    QCOMPARE(text,
             QStringLiteral("There are several ways to get technical support. First and fastest is to "
                            "skim the relevant sections of the manual. However, some questions require "
                            "personal assistance, and KELDO stands ready to provide that help. You can "
                            "call us at 555-0100 for any of your product questions.\r\n\r\nIn order to "
                            "provide the best and fastest support possible, we ask that you be at your "
                            "computer when you call, and have the KELDO product manual and Software "
                            "Master CD at hand."));

    std::unique_ptr<TTechForm> form(new TTechForm(m_MainForm.get(), text));
    QCOMPARE(form->objectName(), QStringLiteral("TechForm"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Technical Support"));
    QVERIFY(OrdinaryWindowOnTop(form.get()));
    QVERIFY(!form->isVisible());
    QCOMPARE(form->size(), QSize(305, 122));
    QCOMPARE(form->TechMemo->geometry(), QRect(0, 0, 305, 89));
    QCOMPARE(form->CloseButton->geometry(), QRect(116, 97, 73, 25));
    QCOMPARE(form->CloseButton->text(), QStringLiteral("Close"));
    QVERIFY(form->TechMemo->isReadOnly());
    QCOMPARE(form->TechMemo->document()->blockCount(), 3);
    QVERIFY(form->TechMemo->document()->findBlockByNumber(1).text().isEmpty());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Growing the form by 100 x 50 grows the memo by the same amount. The button moves half the
    // width and the full height: 116 + 50 = 166 and 97 + 50 = 147.
    form->resize(405, 172);
    QCOMPARE(form->TechMemo->geometry(), QRect(0, 0, 405, 139));
    QCOMPARE(form->CloseButton->geometry(), QRect(166, 147, 73, 25));
}

void tst_SupportWindows::pciFormLayout()
{
    // Unlike the tech form, this form must already be visible once constructed.
    std::unique_ptr<TPCIForm> form(new TPCIForm(m_MainForm.get(), QStringLiteral("QRV-PIN-40")));
    QCOMPARE(form->objectName(), QStringLiteral("PCIForm"));
    QCOMPARE(form->windowTitle(), QStringLiteral("QRV-PIN-40 Cards installed"));
    QVERIFY(OrdinaryWindowOnTop(form.get()));
    QVERIFY(form->isVisible());
    QCOMPARE(form->size(), QSize(305, 122));
    QCOMPARE(form->PCIMemo->geometry(), QRect(0, 0, 305, 89));
    QCOMPARE(form->CloseButton->geometry(), QRect(115, 97, 73, 25));
    QVERIFY(form->PCIMemo->isVisible());
    QVERIFY(form->CloseButton->isVisible());
    QCOMPARE(form->PCIMemo->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(form->PCIMemo->font().pointSize(), 10);
    QVERIFY(form->PCIMemo->font().bold());
    QCOMPARE(form->PCIMemo->font().styleHint(), QFont::SansSerif);
    QVERIFY(form->PCIMemo->isReadOnly());

    form->resize(405, 172);
    QCOMPARE(form->PCIMemo->geometry(), QRect(0, 0, 405, 139));
    QCOMPARE(form->CloseButton->y(), 147);
}

// activated is the index in made of the one child expected to get the event, or -1 for none. A
// "nested" child is a plain widget holding an image, so its image is not a direct child.
void tst_SupportWindows::startButton_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<int>("activated");

    QTest::newRow("no board image") << QStringList{"label", "nested"} << -1;
    QTest::newRow("one") << QStringList{"nested", "label", "image"} << 2;
    QTest::newRow("two") << QStringList{"image", "label", "image"} << 0;
    QTest::newRow("derived") << QStringList{"label", "derived", "image"} << 1;
}

void tst_SupportWindows::startButton()
{
    QFETCH(QStringList, children);
    QFETCH(int, activated);

    ActivationRecorder recorder;
    QWidget *client = m_MainForm->centralWidget();
    QList<QObject *> made;
    for (const QString &kind : children) {
        QWidget *child = nullptr;
        if (kind == "label") {
            child = new QLabel(client);
        } else if (kind == "image") {
            child = new TBoardImage(client);
        } else if (kind == "derived") {
            child = new DerivedBoardImage(client);
        } else {
            // Only direct children of the client area count.
            child = new QWidget(client);
            new TBoardImage(child);
        }
        made << child;
    }
    // findChildren searches recursively, so nested images get the recorder too; that way, one
    // activated by mistake would be recorded and fail the row.
    for (TBoardImage *image : client->findChildren<TBoardImage *>())
        image->installEventFilter(&recorder);

    std::unique_ptr<THelpForm> form(makeHelpForm());
    form->show();
    form->StartButton->click();

    QVERIFY(!form->isVisible());
    // Exactly one direct-child image may be activated: the first in child order, whether plain or
    // derived.
    QCOMPARE(recorder.activated, activated < 0 ? QList<QObject *>() : QList<QObject *>{made[activated]});
}

// Minimized while the instructions were read, the main window comes back
// as it was before the first spot opens on it.
void tst_SupportWindows::startButtonRestoresMainForm()
{
    m_MainForm->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_MainForm.get()));
    // Adds the minimized flag to the maximized state, so the window must come back maximized.
    m_MainForm->setWindowState(m_MainForm->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(m_MainForm->isMinimized());

    ActivationRecorder recorder;
    auto *image = new TBoardImage(m_MainForm->centralWidget());
    image->installEventFilter(&recorder);
    std::unique_ptr<THelpForm> form(makeHelpForm());
    form->show();
    form->StartButton->click();

    QCOMPARE(recorder.activated, QList<QObject *>{ image });
    // Polls, because restoring a minimized window completes asynchronously.
    QTRY_VERIFY(!m_MainForm->isMinimized());
    QVERIFY(m_MainForm->isMaximized());
    QVERIFY(m_MainForm->isVisible());
}

// Return, keypad Enter and Esc must all act as Start. The last row moves focus into the text box,
// where Esc must still reach the button.
void tst_SupportWindows::startButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusOnText");

    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc in the text") << int(Qt::Key_Escape) << true;
}

void tst_SupportWindows::startButtonKeys()
{
    QFETCH(int, key);
    QFETCH(bool, focusOnText);

    ActivationRecorder recorder;
    auto *image = new TBoardImage(m_MainForm->centralWidget());
    image->installEventFilter(&recorder);
    m_MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_MainForm.get()));

    std::unique_ptr<THelpForm> form(makeHelpForm());
    form->show();
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    // The Start button must hold focus when the form opens.
    QCOMPARE(QApplication::focusWidget(), form->StartButton);
    if (focusOnText)
        form->HelpRich->setFocus();

    // The key goes to whichever widget holds focus, the button or the text box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!form->isVisible());
    QCOMPARE(recorder.activated, QList<QObject *>{image});
}

void tst_SupportWindows::escapePressesClose()
{
    std::unique_ptr<TTechForm> techForm(new TTechForm(m_MainForm.get(), QStringLiteral("text")));
    std::unique_ptr<TPCIForm> pciForm(new TPCIForm(m_MainForm.get(), QStringLiteral("QRV")));
    // The casts give both pointers one type, so they fit one initializer list.
    for (QWidget *form : {static_cast<QWidget *>(techForm.get()), static_cast<QWidget *>(pciForm.get())}) {
        QPushButton *close = form->findChild<QPushButton *>(QStringLiteral("CloseButton"));
        QSignalSpy clicks(close, &QPushButton::clicked);
        form->show();
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QCOMPARE(QApplication::focusWidget(), close);

        // Click counts add up across the three keys: Esc on the button, Esc in the memo, then
        // Return on the focused button.
        QTest::keyClick(close, Qt::Key_Escape);
        QCOMPARE(clicks.size(), 1);
        QTest::keyClick(form->findChild<QPlainTextEdit *>(), Qt::Key_Escape);
        QCOMPARE(clicks.size(), 2);
        QTest::keyClick(close, Qt::Key_Return);
        QCOMPARE(clicks.size(), 3);
        form->hide();
    }
}

QTEST_MAIN(tst_SupportWindows)
#include "tst_supportwindows.moc"
