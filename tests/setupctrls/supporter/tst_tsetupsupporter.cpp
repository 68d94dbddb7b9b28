// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "exceptionreporter.h"
#include "idleloop.h"
#include "llzubwdm.h"
#include "scopedbinding.h"
#include "tapplication.h"
#include "thelpform.h"
#include "tpciform.h"
#include "tsetupsupporter.h"
#include "ttechform.h"

#include <QtTest>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Records one message box the supporter asked for, so a test can compare the exact text, caption
// and flags a user would have seen.
struct Box
{
    QString text;
    QString caption;
    // Kept as the raw number handed to the message-box hook; tests compare it whole against an
    // expected value.
    unsigned flags;
};

// Read by fakeGetNumCards on each call; bindFakeDriver sets it, and init leaves it alone, so every
// test that binds a driver must set it first.
int32_t cardCount = 0;
// Lets a test prove the driver was asked exactly once, or not at all; init puts it back to zero
// before each test.
int cardCountCalls = 0;

// Card-count function handed to LLZUBWDM::ScopedBinding: each call is counted before cardCount is
// returned.
int32_t fakeGetNumCards()
{
    ++cardCountCalls;
    return cardCount;
}

// Calls back at every event of one type that reaches an object.
class EventWatch : public QObject
{
public:
    // The filter stays installed for as long as this object lives; Qt drops a destroyed filter by
    // itself, so a watch on the stack ends with its scope.
    EventWatch(QObject *watched, QEvent::Type type, std::function<void()> seen)
        : m_Type(type)
        , m_Seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    // Returning false lets every event go on to the watched object, so watching never changes what
    // the object does; a watched paint is still painted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_Type)
            m_Seen();
        return false;
    }

private:
    QEvent::Type m_Type;
    std::function<void()> m_Seen;
};

// Stands in for the supporter's 100 ms timer. Every start is a real timer
// on the supporter's timer window, so stopping it is as real as ever, but
// one an hour long: it never fires by itself, and the test delivers each
// tick.
class ManualTimer
{
public:
    // The supporter hands the starter its timer window and interval; each call is logged and
    // answered with the id of a real timer on that window, so the supporter's own stop kills a
    // registered timer.
    ManualTimer()
        : m_Starter([this](QObject *window, int interval) {
              m_Window = window;
              m_Intervals << interval;
              // An hour is far beyond any test's run, so only Tick ever makes this timer do
              // anything.
              m_Id = window->startTimer(std::chrono::hours(1));
              return m_Id;
          })
    {
    }

    // Asks the event dispatcher whether the last id is still registered on the window, so a stop
    // made by the supporter shows here as not running; a destroyed window makes m_Window null and
    // the answer false.
    bool Running() const
    {
        if (!m_Window)
            return false;
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(m_Window);
        return std::any_of(timers.begin(), timers.end(),
                           [this](const auto &timer) { return timer.timerId == m_Id; });
    }

    // One tick as the event loop delivers it; false, and no tick, when the
    // timer is not running.
    bool Tick()
    {
        if (!Running())
            return false;
        // A timer event with the running timer's id, sent synchronously, reaches the window's
        // handler as a real expiry would, and returns only once it has been handled, so a test can
        // check the outcome on the next line.
        QTimerEvent tick(m_Id);
        QCoreApplication::sendEvent(m_Window, &tick);
        return true;
    }

    // Every interval asked for, in order; a test expecting exactly one start at 100 ms compares it
    // with {100}.
    const QList<int> &Intervals() const { return m_Intervals; }

private:
    // QPointer, so a timer window destroyed mid-test reads as null rather than leaving a dangling
    // pointer.
    QPointer<QObject> m_Window;
    // Id of the most recent start; zero before any start.
    int m_Id = 0;
    QList<int> m_Intervals;
    // Declared last, so it is destroyed first and the starter is put back before the fields its
    // lambda writes go away.
    TSetupSupporter::ScopedTimerStarter m_Starter;
};

// The message the supporter must show when no channel reads well; compared in totalFailure.
const QString totalFailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different "
    "base address.");

} // namespace

// A main window like the program's: a client area, a "&File" and a "&Help"
// menu, and the supporter with the program's names.
class tst_TSetupSupporter : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before, and cleanup after, each test function and each data row.
    void init();
    void cleanup();

    // Each _data function adds the rows its test of the same name reads with QFETCH.
    void titles_data();
    void titles();
    void titleDrawnBold();
    void cardsList_data();
    void cardsList();
    void unboundDriverMeansNoCards();
    void cardsFromDriverLibrary();
    void useCardNameB();
    void fileMenuItem_data();
    void fileMenuItem();
    void closeButtonsHideTheirWindows();
    void idleHookBuildsOnceAndOpensInstructions();
    void idleHookRunsOnceWhenTimerIsUnavailable();
    void hiddenWindowsFollowTheFirstPainting();
    void instructionsOpenAnIntervalAfterTheFirstPainting();
    void failedBuildRunsOnceAndReportsOnce_data();
    void failedBuildRunsOnceAndReportsOnce();
    void helpPendingComesBeforeCalibration();
    void passWithGoodChannel();
    void passWithoutReadingHandler();
    void totalFailure_data();
    void totalFailure();
    void retryRunsAnotherPass();
    void tickExceptionIsReportedAndTimerKeepsRunning();

private:
    // The process-wide hooks a test may change, each put back as it was
    // when the test ends: no driver bound, the message boxes answered from
    // m_Answers, reported exceptions collected, no idle handler.
    struct Hooks
    {
        // Installs the message-box and report hooks; both write into the test object, which
        // outlives the Hooks.
        explicit Hooks(tst_TSetupSupporter *test);

        // Default-constructed binding: no driver is bound while the test runs.
        LLZUBWDM::ScopedBinding driver;
        TSetupSupporter::ScopedMessageBox messageBoxes;
        ExceptionReporter::ScopedBox reports;
        // No idle handler unless a test installs its own ScopedOnIdle on top of this one.
        TApplication::ScopedOnIdle idle{nullptr};
        // Optional so that bindFakeDriver can bind late. Declared after driver, so destruction
        // puts it back before driver's own binding is undone.
        std::optional<LLZUBWDM::ScopedBinding> fakeDriver;
        // Optional so that makeMainForm can drop the old registration before the old window is
        // destroyed.
        std::optional<TApplication::ScopedMainForm> mainForm;
    };

    void makeMainForm(const QStringList &menus = {QStringLiteral("&File"), QStringLiteral("&Help")});
    void addDisplay();
    // A driver whose binding is complete, reporting the given number of cards.
    void bindFakeDriver(int32_t count);

    // Emplaced by init and reset by cleanup, which puts every process-wide hook back between
    // tests.
    std::optional<Hooks> m_Hooks;
    // Owns the main window; the supporter and the display widgets are its children, so every raw
    // pointer below dies with it.
    std::unique_ptr<QMainWindow> m_MainForm;
    TSetupSupporter *m_SetSup = nullptr;
    // Answers handed out to message boxes, front first; once it is empty each box gets IDCANCEL.
    std::deque<int> m_Answers;
    // Every message box asked for, in order.
    QList<Box> m_Boxes;
    // Every message passed to the exception reporter, in order.
    QStringList m_Reported;
    // One calibration display, created on demand.
    QPlainTextEdit *m_Readings = nullptr;
    // The display's action button, whose text shows whether the display is in its Start or Stop
    // state.
    QPushButton *m_ActionButton = nullptr;
    // The widget the display asks to be hidden while readings are shown.
    QWidget *m_HideOnTick = nullptr;
};

// Logs the box, then answers with the front of m_Answers. In retryRunsAnotherPass the queue is
// {IDRETRY, IDCANCEL}: the first box gets retry, the second cancel, and any box after those gets
// IDCANCEL.
tst_TSetupSupporter::Hooks::Hooks(tst_TSetupSupporter *test)
    : messageBoxes([test](const QString &text, const QString &caption, unsigned flags) {
          test->m_Boxes.append({text, caption, flags});
          if (test->m_Answers.empty())
              return int(TSetupSupporter::IDCANCEL);
          const int answer = test->m_Answers.front();
          test->m_Answers.pop_front();
          return answer;
      })
    , reports([test](const QString &message) { test->m_Reported << message; })
{
}

// Records are cleared before the hooks are emplaced; the hooks must exist before makeMainForm,
// which registers the window through m_Hooks->mainForm.
void tst_TSetupSupporter::init()
{
    cardCountCalls = 0;
    m_Boxes.clear();
    m_Answers.clear();
    m_Reported.clear();
    m_Hooks.emplace(this);
    makeMainForm();
}

void tst_TSetupSupporter::cleanup()
{
    // Hooks go first, so the registered main form is dropped while its window still exists;
    // destroying the window then deletes the supporter and the displays, so their pointers are
    // cleared.
    m_Hooks.reset();
    m_MainForm.reset();
    m_SetSup = nullptr;
    m_Readings = nullptr;
    m_ActionButton = nullptr;
    m_HideOnTick = nullptr;
}

// cardCount is set before binding, so the first call already sees the count. The true marks the
// binding as complete; unboundDriverMeansNoCards passes false. A second call replaces the first
// fake binding.
void tst_TSetupSupporter::bindFakeDriver(int32_t count)
{
    cardCount = count;
    m_Hooks->fakeDriver.emplace(fakeGetNumCards, true);
}

void tst_TSetupSupporter::makeMainForm(const QStringList &menus)
{
    // Dropped before the assignment below destroys the previous window, so the registered main
    // form never refers to a deleted window.
    m_Hooks->mainForm.reset();
    m_MainForm = std::make_unique<QMainWindow>();
    m_MainForm->resize(800, 600);
    // The client area: the header label and the calibration displays are placed in this widget.
    m_MainForm->setCentralWidget(new QWidget);
    // Each menu gets one "Item", so fileMenuItem can check that the new item lands before it. With
    // an empty list menuBar() is never called and the window has no menu widget.
    for (const QString &caption : menus)
        m_MainForm->menuBar()->addMenu(caption)->addAction(QStringLiteral("Item"));
    m_Hooks->mainForm.emplace(m_MainForm.get());

    // Parented to the window, so the supporter is deleted with it; m_SetSup stays valid only until
    // then.
    m_SetSup = new TSetupSupporter(m_MainForm.get());
    m_SetSup->setObjectName(QStringLiteral("SetSup"));
    m_SetSup->SetCompanyName(QStringLiteral("KELDO"));
    m_SetSup->SetCardNameA(QStringLiteral("QRV-PIN-40"));
    m_SetSup->SetCardNameB(QStringLiteral("QRV-PIN40"));
    m_SetSup->SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at 555-0100"));
    // Four channels per pass, matching the four "Channel n" lines that passWithGoodChannel
    // expects.
    m_SetSup->SetMultiPort(true);
    m_SetSup->SetChannels(4);
}

void tst_TSetupSupporter::addDisplay()
{
    // Filled with four lines beforehand, so a test can see which lines a pass overwrote.
    m_Readings = new QPlainTextEdit(m_MainForm->centralWidget());
    m_Readings->setPlainText(QStringLiteral("a\nb\nc\nd"));
    m_ActionButton = new QPushButton(QStringLiteral("Stop"), m_MainForm->centralWidget());
    m_HideOnTick = new QLabel(QStringLiteral("Press Start"), m_MainForm->centralWidget());
    // The accessors read the members when called, not when registered, so they always return the
    // current widgets.
    m_SetSup->AddCalibDisplay({[this] { return m_Readings; }, [this] { return m_ActionButton; },
                               [this] { return m_HideOnTick; }});
}

void tst_TSetupSupporter::titles_data()
{
    QTest::addColumn<bool>("cardTexts");
    QTest::addColumn<bool>("bSeries");
    QTest::addColumn<QString>("title");

    // With no card-string handler the title is the program title; with one, a driver reporting
    // zero cards gives the "not found" title. Every row binds zero cards.
    QTest::newRow("found, series") << false << true << "QRV-PIN-40 Series Settings Program";
    QTest::newRow("found") << false << false << "QRV-PIN-40 Settings Program";
    QTest::newRow("not found, series") << true << true << "No QRV-PIN-40 Series Card Found";
    QTest::newRow("not found") << true << false << "No QRV-PIN-40 Found";
}

void tst_TSetupSupporter::titles()
{
    QFETCH(bool, cardTexts);
    QFETCH(bool, bSeries);
    QFETCH(QString, title);

    // A bound driver with zero cards, so any cards list would be empty.
    bindFakeDriver(0);
    m_SetSup->SetbSeries(bSeries);
    if (cardTexts)
        m_SetSup->SetOnGetCardString([](QObject *, int32_t) { return QStringLiteral("card"); });
    // Called directly, not from the idle hook, so the window has not been shown yet.
    m_SetSup->BuildWindows();

    QLabel *header = m_SetSup->HeaderLabel();
    QVERIFY(header);
    QCOMPARE(header->text(), title);
    QCOMPARE(header->objectName(), QStringLiteral("HeaderLabel"));
    QCOMPARE(header->parentWidget(), m_MainForm->centralWidget());
    QCOMPARE(header->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(header->font().pointSize(), 18);
    QVERIFY(header->font().bold());
    QCOMPARE(header->font().styleHint(), QFont::SansSerif);
    QCOMPARE(header->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(header->width(), m_MainForm->centralWidget()->width());
    QVERIFY(header->alignment() & Qt::AlignHCenter);
    QVERIFY(m_SetSup->HelpForm());
    QVERIFY(m_SetSup->TechForm());
    QVERIFY(!m_SetSup->HelpForm()->isVisible());
    QVERIFY(!m_SetSup->TechForm()->isVisible());
    // The instructions window is still due to open after the build.
    QVERIFY(m_SetSup->ShowHelpPending());

    // Without card texts nothing of the cards list exists, and the driver
    // is not even asked.
    QCOMPARE(bool(m_SetSup->PCIForm()), cardTexts);
    QCOMPARE(m_MainForm->findChildren<QAction *>(QStringLiteral("DisplayPCI")).size(), cardTexts ? 1 : 0);
    QCOMPARE(cardCountCalls, cardTexts ? 1 : 0);

    // Shown first, so the client area has its real size when the header is compared against it.
    m_MainForm->show();
    const int clientWidth = m_MainForm->centralWidget()->width();
    m_MainForm->resize(m_MainForm->width() + 100, m_MainForm->height());
    // The window is 100 pixels wider; a header that follows the client area grows by the same
    // amount, for example from 800 to 900.
    QCOMPARE(header->width(), clientWidth + 100);
}

namespace {

// wine's system library has a call that Windows' has not.
bool runsUnderWine()
{
    // resolve returns null when the library lacks the symbol, so an ordinary Windows system gives
    // false.
    return QSysInfo::productType() == QStringLiteral("windows")
           && QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version");
}

// How much darker than nothing a picture is: its ink, whatever the
// background it was drawn on.
qint64 inkOf(const QImage &picture)
{
    // ARGB32 gives one QRgb per pixel, whatever format the grab came in.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 ink = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ink += qAlpha(row[x]) * (255 - qGray(row[x]));
    }
    return ink;
}

} // namespace

// Bold as drawn, not only as asked for: a platform that finds the family
// but not its bold face draws the title in the regular one.
void tst_TSetupSupporter::titleDrawnBold()
{
    // With no fonts at all, nothing could be drawn bold.
    if (QFontDatabase::families().isEmpty())
        QSKIP("no fonts on this platform (Qt's offscreen one on Windows brings none)");
    m_SetSup->BuildWindows();
    QLabel *header = m_SetSup->HeaderLabel();
    QVERIFY(header);

    // A copy differing only in weight: same text, alignment, palette and size, so any difference
    // in ink comes from boldness alone.
    QLabel regular(header->text());
    regular.setAlignment(header->alignment());
    regular.setPalette(header->palette());
    QFont regularFont = header->font();
    regularFont.setBold(false);
    regular.setFont(regularFont);
    regular.resize(header->size());

    // QFontInfo describes the font actually matched, so a family without a bold face reports a
    // lower weight even though bold was asked for.
    const QFontInfo drawn(header->font());
    QVERIFY2(drawn.weight() >= QFont::Bold, qPrintable(drawn.family()));
    const qint64 bold = inkOf(header->grab().toImage());
    const qint64 plain = inkOf(regular.grab().toImage());
    // An expected failure only for that one case; Continue lets the check below still run and be
    // recorded.
    if (runsUnderWine() && drawn.family() == QStringLiteral("Tahoma"))
        QEXPECT_FAIL("", "wine's own Tahoma Bold (fonts-wine) has its regular face's outlines", Continue);
    // Bold must carry over 25% more ink. With 10000 in the regular face, bold needs more than
    // 12500; the sum is integer, plain × 5 / 4.
    QVERIFY2(bold > plain * 5 / 4,
             qPrintable(QStringLiteral("drawn in %1, weight %2: %3 of ink against %4 in the regular face")
                            .arg(drawn.family()).arg(drawn.weight()).arg(bold).arg(plain)));
}

void tst_TSetupSupporter::cardsList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("handlerCalls");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("title");

    const QString found = QStringLiteral("QRV-PIN-40 Series Settings Program");
    const QString notFound = QStringLiteral("No QRV-PIN-40 Series Card Found");
    // A negative count is taken as no cards: the handler is never asked.
    QTest::newRow("no cards") << 0 << QStringList() << 0 << "No Card Found" << notFound;
    QTest::newRow("negative count") << -1 << QStringList() << 0 << "No Card Found" << notFound;
    // Three cards: the handler is asked for 0, 1 and 2. The empty text is left out of the list,
    // and one non-empty text is enough for the "found" title.
    QTest::newRow("empty, B, C") << 3 << QStringList{"", "B", "C"} << 3 << "B\nC" << found;
    // Both cards are asked for, yet with only empty texts the list reads as no card.
    QTest::newRow("only empty texts") << 2 << QStringList{"", ""} << 2 << "No Card Found" << notFound;
}

void tst_TSetupSupporter::cardsList()
{
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    QFETCH(int, handlerCalls);
    QFETCH(QString, list);
    QFETCH(QString, title);

    bindFakeDriver(count);
    QList<int> asked;
    m_SetSup->SetOnGetCardString([&](QObject *sender, int32_t cardIndex) {
        // QCOMPARE returns from the enclosing function when it fails; the inner lambda returns
        // void, so the handler itself can still return a QString.
        [&] { QCOMPARE(sender, m_SetSup); }();
        asked << cardIndex;
        // value() gives an empty string for an index past the list.
        return texts.value(cardIndex);
    });
    m_SetSup->BuildWindows();

    // The driver is asked for its count once per build, however many cards it reports.
    QCOMPARE(cardCountCalls, 1);
    QCOMPARE(asked.size(), handlerCalls);
    // Indices are asked for in order, starting at 0.
    for (int i = 0; i < asked.size(); ++i)
        QCOMPARE(asked[i], i);
    TPCIForm *pciForm = m_SetSup->PCIForm();
    QVERIFY(pciForm);
    // With a card-string handler, the build shows the cards window.
    QVERIFY(pciForm->isVisible());
    QCOMPARE(pciForm->PCIMemo->toPlainText(), list);
    QCOMPARE(m_SetSup->HeaderLabel()->text(), title);
}

// A binding that found GetNumCards but missed another entry point leaves
// the reference set; calling it would trust a library that is not the one
// expected.
void tst_TSetupSupporter::unboundDriverMeansNoCards()
{
    // Two cards, so a driver call would have produced a list.
    cardCount = 2;
    // false marks the binding as incomplete. The local binding lasts until the end of the
    // function, on top of the one in Hooks.
    const LLZUBWDM::ScopedBinding partial(fakeGetNumCards, false);
    bool asked = false;
    m_SetSup->SetOnGetCardString([&](QObject *, int32_t) {
        asked = true;
        return QStringLiteral("card");
    });
    m_SetSup->BuildWindows();

    // Even with GetNumCards present, an incomplete binding counts as no driver.
    QVERIFY(!LLZUBWDM::DriverBound);
    QCOMPARE(cardCountCalls, 0);
    QVERIFY(!asked);
    QCOMPARE(m_SetSup->PCIForm()->PCIMemo->toPlainText(), QStringLiteral("No Card Found"));
    QCOMPARE(m_SetSup->HeaderLabel()->text(), QStringLiteral("No QRV-PIN-40 Series Card Found"));
}

// Runs against whatever library the loader finds: none in the plain run,
// the test tree's stand-in (three cards) in the run that puts it on the
// library path and says so in FAKE_ZUBWDM_CARDS.
void tst_TSetupSupporter::cardsFromDriverLibrary()
{
    // Zero when the variable is unset or not a number, so the plain run expects no driver.
    const int expectedCards = qEnvironmentVariableIntValue("FAKE_ZUBWDM_CARDS");
    m_SetSup->SetOnGetCardString([](QObject *, int32_t cardIndex) {
        return QStringLiteral("Card %1").arg(cardIndex);
    });
    m_SetSup->BuildWindows();

    QCOMPARE(LLZUBWDM::DriverBound, expectedCards > 0);
    QStringList lines;
    // With three cards the expected text is "Card 0\nCard 1\nCard 2".
    for (int i = 0; i < expectedCards; ++i)
        lines << QStringLiteral("Card %1").arg(i);
    QCOMPARE(m_SetSup->PCIForm()->PCIMemo->toPlainText(),
             expectedCards ? lines.join('\n') : QStringLiteral("No Card Found"));
}

void tst_TSetupSupporter::useCardNameB()
{
    // One card, so the "found" texts built from name B appear.
    bindFakeDriver(1);
    m_SetSup->SetUseCardNameB(true);
    m_SetSup->SetOnGetCardString([](QObject *, int32_t) { return QStringLiteral("card"); });
    m_SetSup->BuildWindows();

    QCOMPARE(m_SetSup->HeaderLabel()->text(), QStringLiteral("QRV-PIN40 Series Settings Program"));
    QCOMPARE(m_SetSup->PCIForm()->windowTitle(), QStringLiteral("QRV-PIN40 Cards installed"));
    QCOMPARE(m_MainForm->findChild<QAction *>(QStringLiteral("DisplayPCI"))->text(),
             QStringLiteral("Display QRV-PIN40 Cards Installed"));
    const QString instructions = m_SetSup->HelpForm()->HelpRich->toPlainText();
    QVERIFY(instructions.startsWith(QStringLiteral("KELDO QRV-PIN40 Series Settings Program")));
    QVERIFY(instructions.contains(QStringLiteral("To see a list of QRV-PIN40 cards installed, click "
                                                 "\"Display QRV-PIN40 Cards Installed\"")));
    // Name A must not appear anywhere in the instructions.
    QVERIFY(!instructions.contains(QStringLiteral("QRV-PIN-40")));
}

void tst_TSetupSupporter::fileMenuItem_data()
{
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<int>("menuWithItem");

    // The item goes into the first menu whose caption is exactly "&File": index 1 here, index 0
    // when there are two. "File" and "&file" do not match, so no item appears.
    QTest::newRow("&File") << QStringList{"&Help", "&File"} << 1;
    QTest::newRow("two &File menus") << QStringList{"&File", "&File"} << 0;
    QTest::newRow("File") << QStringList{"File", "&Help"} << -1;
    QTest::newRow("&file") << QStringList{"&file", "&Help"} << -1;
    QTest::newRow("no menu bar") << QStringList() << -1;
}

void tst_TSetupSupporter::fileMenuItem()
{
    QFETCH(QStringList, menus);
    QFETCH(int, menuWithItem);

    makeMainForm(menus);
    bindFakeDriver(1);
    m_SetSup->SetOnGetCardString([](QObject *, int32_t) { return QStringLiteral("card"); });
    m_SetSup->BuildWindows();

    // Building adds no menu bar to a window that had none.
    if (menus.isEmpty())
        QVERIFY(!m_MainForm->menuWidget());
    QCOMPARE(m_MainForm->findChildren<QAction *>(QStringLiteral("DisplayPCI")).size(),
             menuWithItem < 0 ? 0 : 1);
    TPCIForm *pciForm = m_SetSup->PCIForm();
    // The cards window opens whether or not a menu item was made.
    QVERIFY(pciForm && pciForm->isVisible());
    if (menuWithItem < 0)
        return;

    // The menu-bar action at that index leads to the menu that should hold the item.
    QMenu *menu = m_MainForm->menuBar()->actions().at(menuWithItem)->menu();
    // The new item sits before the existing "Item", making two.
    QCOMPARE(menu->actions().size(), 2);
    QAction *item = menu->actions().first();
    QCOMPARE(item->objectName(), QStringLiteral("DisplayPCI"));
    QCOMPARE(item->text(), QStringLiteral("Display QRV-PIN-40 Cards Installed"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Item"));

    // Hidden first, so triggering the item is what shows it again.
    pciForm->hide();
    item->trigger();
    QVERIFY(pciForm->isVisible());
}

void tst_TSetupSupporter::closeButtonsHideTheirWindows()
{
    bindFakeDriver(1);
    m_SetSup->SetOnGetCardString([](QObject *, int32_t) { return QStringLiteral("card"); });
    m_SetSup->BuildWindows();

    TTechForm *techForm = m_SetSup->TechForm();
    // The build leaves this window hidden, so it is shown before its Close button is tried.
    techForm->show();
    techForm->CloseButton->click();
    QVERIFY(!techForm->isVisible());

    TPCIForm *pciForm = m_SetSup->PCIForm();
    QVERIFY(pciForm->isVisible());
    pciForm->CloseButton->click();
    QVERIFY(!pciForm->isVisible());
}

void tst_TSetupSupporter::idleHookBuildsOnceAndOpensInstructions()
{
    // No real timer can fire during this test; only Tick drives it.
    ManualTimer timer;
    TSetupSupporter *setSup = m_SetSup;
    // bind_front copies the supporter pointer, so the handler calls ApplicationIdle on it at each
    // idle moment.
    const TApplication::ScopedOnIdle idle(std::bind_front(&TSetupSupporter::ApplicationIdle, setSup));
    // Idle moments before the window is shown must not build anything.
    QVERIFY(RunEventLoopUntilIdle());
    QVERIFY2(!setSup->HeaderLabel(), "built before the main window was shown");

    m_MainForm->show();
    // Once shown, the build happens, and the handler clears itself from TApplication::OnIdle.
    QVERIFY(RunEventLoopUntil([&] { return setSup->HeaderLabel(); }));
    QVERIFY(!TApplication::OnIdle());
    QVERIFY(!setSup->HelpForm()->isVisible());
    QVERIFY(setSup->ShowHelpPending());
    // Exactly one timer start, at 100 ms.
    QCOMPARE(timer.Intervals(), QList<int>{100});

    // One tick opens the instructions, clears the pending flag and stops the timer.
    QVERIFY(timer.Tick());
    QVERIFY(setSup->HelpForm()->isVisible());
    QVERIFY(!setSup->ShowHelpPending());
    QVERIFY(!setSup->TechForm()->isVisible());
    // No card-string handler, so no cards window was made.
    QVERIFY(!setSup->PCIForm());
    QVERIFY(!timer.Running());
    // Later idle moments build nothing more: still one header and one instructions window.
    QVERIFY(RunEventLoopUntilIdle());
    QCOMPARE(m_MainForm->findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);
    QCOMPARE(m_MainForm->findChildren<THelpForm *>().size(), 1);
    QVERIFY(m_Reported.isEmpty());
}

void tst_TSetupSupporter::idleHookRunsOnceWhenTimerIsUnavailable()
{
    int timerRequests = 0;
    // Returning 0 gives no timer id. The interval check sits in an inner lambda because a failing
    // QCOMPARE returns from its function.
    const TSetupSupporter::ScopedTimerStarter noTimers([&](QObject *, int interval) {
        [&] { QCOMPARE(interval, 100); }();
        ++timerRequests;
        return 0;
    });
    const TApplication::ScopedOnIdle idle(std::bind_front(&TSetupSupporter::ApplicationIdle, m_SetSup));
    m_MainForm->show();

    // The build runs at an idle moment after the show; the test waits for its report, then lets
    // the loop settle.
    QVERIFY(RunEventLoopUntil([&] { return !m_Reported.isEmpty(); }));
    QVERIFY(RunEventLoopUntilIdle());
    // One report and one timer request: the failure is not tried again at later idle moments.
    QCOMPARE(m_Reported, QStringList{"Not enough timers available"});
    QCOMPARE(timerRequests, 1);
    QVERIFY(!TApplication::OnIdle());
    QVERIFY(m_SetSup->HelpForm());
    QVERIFY(m_SetSup->TechForm());
    QVERIFY(!m_SetSup->HelpForm()->isVisible());
    QCOMPARE(m_MainForm->findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);

    // With no timer to be had, starting calibration throws EOutOfResources.
    QVERIFY_THROWS_EXCEPTION(EOutOfResources, m_SetSup->StartCalibration());
}

// Built while the main window is on its way to the screen, the title is
// there for the window's first painting; the windows that stay hidden are
// built only after it, so that they do not hold it up, and the timer that
// opens the instructions window is armed once they are there.
void tst_TSetupSupporter::hiddenWindowsFollowTheFirstPainting()
{
    ManualTimer timer;
    // show returns before the window is exposed, so BuildWindows runs before the first painting.
    m_MainForm->show();
    QVERIFY(!m_MainForm->windowHandle()->isExposed());
    m_SetSup->BuildWindows();
    QVERIFY(m_SetSup->HeaderLabel());
    QVERIFY(!m_SetSup->HelpForm());
    QVERIFY(!m_SetSup->TechForm());
    QVERIFY(!m_SetSup->ShowHelpPending());
    QVERIFY(!timer.Running());

    int paintedWithoutThem = 0;
    int paintedWithThem = 0;
    // Each paint is counted by whether the instructions window existed yet; exactly one painting
    // must come first.
    EventWatch paints(m_MainForm.get(), QEvent::Paint, [&] { ++(m_SetSup->HelpForm() ? paintedWithThem : paintedWithoutThem); });
    QVERIFY(RunEventLoopUntil([&] { return m_SetSup->HelpForm(); }));
    QVERIFY(m_SetSup->TechForm());
    QCOMPARE(paintedWithoutThem, 1);
    QCOMPARE(paintedWithThem, 0);
    QVERIFY(!m_SetSup->HelpForm()->isVisible());
    QVERIFY(!m_SetSup->TechForm()->isVisible());
    QVERIFY(m_SetSup->ShowHelpPending());
    QCOMPARE(timer.Intervals(), QList<int>{100});

    QVERIFY(timer.Tick());
    QVERIFY(m_SetSup->HelpForm()->isVisible());
    QVERIFY(!timer.Running());
}

// With the real timer, from the end of the main window's first paint pass
// (a queued call runs after the pass has been painted and flushed) to the
// instructions window's showing. A loaded machine only adds to it.
void tst_TSetupSupporter::instructionsOpenAnIntervalAfterTheFirstPainting()
{
    QElapsedTimer clock;
    clock.start();
    std::optional<qint64> painted;
    std::optional<qint64> shown;
    EventWatch paints(m_MainForm.get(), QEvent::Paint, [&] {
        // The queued call runs after the current paint pass has finished; value_or keeps the first
        // time seen.
        QMetaObject::invokeMethod(
            m_MainForm.get(), [&] { painted = painted.value_or(clock.elapsed()); }, Qt::QueuedConnection);
    });
    // A filter on the application object sees events for every object, so the Show of the
    // instructions window is caught wherever it happens.
    EventWatch shows(QCoreApplication::instance(), QEvent::Show, [&] {
        if (!shown && m_SetSup->HelpForm() && m_SetSup->HelpForm()->isVisible())
            shown = clock.elapsed();
    });
    const TApplication::ScopedOnIdle idle(std::bind_front(&TSetupSupporter::ApplicationIdle, m_SetSup));
    m_MainForm->show();

    QVERIFY(RunEventLoopUntil([&] { return shown.has_value(); }));
    QVERIFY(painted);
    // At least 100 ms from the first painting to the instructions window opening.
    QVERIFY2(*shown - *painted >= 100, qPrintable(QStringLiteral("opened %1 ms after the first painting")
                                                      .arg(*shown - *painted)));
    QVERIFY(m_Reported.isEmpty());
}

void tst_TSetupSupporter::failedBuildRunsOnceAndReportsOnce_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("paintedFirst");

    // "failing" names the window whose first check throws; "paintedFirst" exposes the main window
    // before the idle hook is installed.
    QTest::newRow("instructions window, after the first painting") << "HelpForm" << false;
    QTest::newRow("technical-support window, after the first painting") << "TechForm" << false;
    QTest::newRow("instructions window, at the idle moment") << "HelpForm" << true;
}

// A window whose construction fails once: the build is not tried again,
// neither at a tick nor at an idle moment, its failure is reported once,
// and no timer runs to open the instructions window.
void tst_TSetupSupporter::failedBuildRunsOnceAndReportsOnce()
{
    QFETCH(QString, failing);
    QFETCH(bool, paintedFirst);

    ManualTimer timer;
    QHash<QString, int> attempts;
    // Only the first attempt for the named window throws; a second attempt would succeed, so a
    // count of 1 proves there was no retry.
    const TSetupSupporter::ScopedWindowCheck check([&](const QString &name) {
        if (++attempts[name] == 1 && name == failing)
            throw std::runtime_error("The window cannot be made");
    });
    // The window is exposed before the hook is installed, so the whole build happens at the idle
    // moment.
    if (paintedFirst) {
        m_MainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_MainForm.get()));
    }
    const TApplication::ScopedOnIdle idle(std::bind_front(&TSetupSupporter::ApplicationIdle, m_SetSup));
    m_MainForm->show();

    QVERIFY(RunEventLoopUntil([&] { return !m_Reported.isEmpty(); }));
    QVERIFY(RunEventLoopUntilIdle(4));
    QCOMPARE(m_Reported, QStringList{"The window cannot be made"});
    QCOMPARE(attempts.value(failing), 1);
    QVERIFY(!m_SetSup->ShowHelpPending());
    QVERIFY(!timer.Running());
    // No timer was ever asked for.
    QVERIFY(timer.Intervals().isEmpty());
    // The instructions window was either never built or stayed hidden.
    QVERIFY(!m_SetSup->HelpForm() || !m_SetSup->HelpForm()->isVisible());
    QVERIFY(!TApplication::OnIdle());
}

void tst_TSetupSupporter::helpPendingComesBeforeCalibration()
{
    int passes = 0;
    // Counts beginCalib signals, one for each calibration pass run.
    connect(m_SetSup, &TSetupSupporter::beginCalib, this, [&](QObject *) { ++passes; });
    m_SetSup->SetOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    m_SetSup->BuildWindows();
    // Calibration starts while the instructions window is still due.
    m_SetSup->StartCalibration();
    QVERIFY(m_SetSup->ShowHelpPending());
    QVERIFY(m_SetSup->Calibrating());

    // The first tick only opens the instructions; no pass runs.
    m_SetSup->TimerTick();
    QVERIFY(m_SetSup->HelpForm()->isVisible());
    QVERIFY(!m_SetSup->ShowHelpPending());
    QCOMPARE(passes, 0);

    // The next tick runs the pass. The handler clears itsAllBad, so no failure box follows.
    m_SetSup->TimerTick();
    QCOMPARE(passes, 1);
    QVERIFY(m_Boxes.isEmpty());
}

void tst_TSetupSupporter::passWithGoodChannel()
{
    addDisplay();
    // A second display with five lines; it supplies readings only, with no button and no widget to
    // hide.
    QPlainTextEdit *secondReadings = new QPlainTextEdit(m_MainForm->centralWidget());
    secondReadings->setPlainText(QStringLiteral("0\n1\n2\n3\n4"));
    m_SetSup->AddCalibDisplay({[&] { return secondReadings; }, {}, {}});

    QList<QObject *> beginSenders;
    connect(m_SetSup, &TSetupSupporter::beginCalib, this, [&](QObject *sender) { beginSenders << sender; });
    QList<bool> flagsSeen;
    // Each call records the flag as it arrives, and only channel 3 clears it, so all four calls
    // must see true.
    m_SetSup->SetOnGetCalibString([&](QObject *, quint8 channel, bool &itsAllBad) {
        flagsSeen << itsAllBad;
        if (channel == 3)
            itsAllBad = false;
        // Channel n reads 2n volts, so channel 3 gives "6 V".
        return QStringLiteral("%1 V").arg(channel * 2);
    });
    m_SetSup->StartCalibration();
    m_SetSup->TimerTick();

    QCOMPARE(beginSenders, QList<QObject *>{m_SetSup});
    QCOMPARE(flagsSeen, (QList<bool>{true, true, true, true}));
    QVERIFY(m_Boxes.isEmpty());
    QVERIFY(m_SetSup->Calibrating());
    QVERIFY(m_HideOnTick->isHidden());
    const QString lines = QStringLiteral("Channel 0\t0 V\nChannel 1\t2 V\nChannel 2\t4 V\nChannel 3\t6 V");
    QCOMPARE(m_Readings->toPlainText(), lines);
    // The first four lines are replaced and the fifth, "4", is kept.
    QCOMPARE(secondReadings->toPlainText(), lines + QStringLiteral("\n4"));
    // A good pass leaves the button in its Stop state.
    QCOMPARE(m_ActionButton->text(), QStringLiteral("Stop"));
}

void tst_TSetupSupporter::passWithoutReadingHandler()
{
    addDisplay();
    bool started = false;
    // true only when the signal's sender is the display's action button.
    connect(m_SetSup, &TSetupSupporter::startButtonClick, this,
            [&](QObject *sender) { started = sender == m_ActionButton; });
    m_SetSup->StartCalibration();
    m_SetSup->TimerTick();

    QCOMPARE(m_Boxes.size(), 1);
    QCOMPARE(m_Boxes[0].text, QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
    QCOMPARE(m_Boxes[0].caption, QStringLiteral("OnGetCalibString Not Assigned"));
    // Compared as a plain number, just as the hook received it.
    QCOMPARE(m_Boxes[0].flags, 0x50030u);
    QVERIFY(!m_SetSup->Calibrating());
    QVERIFY(!m_HideOnTick->isHidden());
    // After the error the button reads "Start", and clicking it must emit startButtonClick with
    // the button as sender.
    QCOMPARE(m_ActionButton->text(), QStringLiteral("Start"));
    m_ActionButton->click();
    QVERIFY(started);
}

void tst_TSetupSupporter::totalFailure_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("changeButtons");

    // With zero channels nothing is read, and the pass still ends in total failure.
    QTest::newRow("no channels") << 0 << true;
    QTest::newRow("four bad channels") << 4 << true;
    QTest::newRow("buttons left alone") << 4 << false;
}

void tst_TSetupSupporter::totalFailure()
{
    QFETCH(int, channels);
    QFETCH(bool, changeButtons);

    addDisplay();
    int stopClicks = 0;
    connect(m_ActionButton, &QPushButton::clicked, this, [&] { ++stopClicks; });
    int startClicks = 0;
    connect(m_SetSup, &TSetupSupporter::startButtonClick, this, [&](QObject *) { ++startClicks; });
    m_SetSup->SetChannels(quint8(channels));
    m_SetSup->SetChangeButtons(changeButtons);
    int readings = 0;
    m_SetSup->SetOnGetCalibString([&](QObject *, quint8, bool &) {
        ++readings;
        return QStringLiteral("bad");
    });
    bool calibratingWhenAsked = true;
    // Replaces the Hooks box for this test and records whether calibration was still on when the
    // box was asked for.
    const TSetupSupporter::ScopedMessageBox boxes([&](const QString &text, const QString &caption, unsigned flags) {
        calibratingWhenAsked = m_SetSup->Calibrating();
        m_Boxes.append({text, caption, flags});
        return int(TSetupSupporter::IDCANCEL);
    });
    m_SetSup->StartCalibration();
    m_SetSup->TimerTick();

    // The handler is asked once per channel.
    QCOMPARE(readings, channels);
    QCOMPARE(m_Boxes.size(), 1);
    QCOMPARE(m_Boxes[0].text, totalFailureText);
    QCOMPARE(m_Boxes[0].caption, QStringLiteral("Total A/D failure"));
    QCOMPARE(m_Boxes[0].flags, 0x50135u);
    // Calibration has already stopped by the time the box appears.
    QVERIFY(!calibratingWhenAsked);
    QVERIFY(!m_SetSup->Calibrating());

    // With changeButtons, the click counts as Start and the button's own clicked handler does not
    // count; without it, the button keeps "Stop" and its clicked handler runs.
    m_ActionButton->click();
    QCOMPARE(m_ActionButton->text(), changeButtons ? QStringLiteral("Start") : QStringLiteral("Stop"));
    QCOMPARE(startClicks, changeButtons ? 1 : 0);
    QCOMPARE(stopClicks, changeButtons ? 0 : 1);
}

void tst_TSetupSupporter::retryRunsAnotherPass()
{
    ManualTimer timer;
    addDisplay();
    m_SetSup->SetOnGetCalibString([](QObject *, quint8, bool &) { return QStringLiteral("bad"); });
    int passes = 0;
    connect(m_SetSup, &TSetupSupporter::beginCalib, this, [&](QObject *) { ++passes; });
    // The first failure box answers retry, the second cancel.
    m_Answers = {TSetupSupporter::IDRETRY, TSetupSupporter::IDCANCEL};
    m_SetSup->StartCalibration();

    // Tick one runs a pass that fails and is retried; tick two runs another pass, whose cancel
    // ends calibration and stops the timer.
    QVERIFY(timer.Tick());
    QVERIFY(timer.Tick());
    QCOMPARE(m_Boxes.size(), 2);
    QCOMPARE(passes, 2);
    QVERIFY(!m_SetSup->Calibrating());
    QCOMPARE(m_ActionButton->text(), QStringLiteral("Start"));
    QVERIFY(!timer.Running());
    QCOMPARE(passes, 2);
}

void tst_TSetupSupporter::tickExceptionIsReportedAndTimerKeepsRunning()
{
    // The handler throws on every pass, and the timer still delivers a second tick.
    ManualTimer timer;
    int passes = 0;
    connect(m_SetSup, &TSetupSupporter::beginCalib, this, [&](QObject *) {
        ++passes;
        throw std::runtime_error("reading failed");
    });
    m_SetSup->StartCalibration();

    QVERIFY(timer.Tick());
    QVERIFY(timer.Tick());
    QCOMPARE(passes, 2);
    QVERIFY(m_SetSup->Calibrating());
    // The thrown message is reported, and no message box is shown for it.
    QCOMPARE(m_Reported.first(), QStringLiteral("reading failed"));
    QVERIFY(m_Boxes.isEmpty());
}

// Creates the application object and runs each private slot in turn, with init and cleanup around
// every one.
QTEST_MAIN(tst_TSetupSupporter)
#include "tst_tsetupsupporter.moc"
