// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tmainform.h"
#include "tpopupform.h"
#include "tradiopanel.h"
#include "tsetupsupporter.h"
#include "tthreejumper.h"

#include "idleloop.h"

#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using THighlightType = TBoardHighlight::THighlightType;
using enum TBoardHighlight::THighlightType;

// Collects the object names of widget children in the order QObject keeps its children, which is
// the order they were given this parent. Unnamed widgets and non-widget children are left out, so
// the list can be compared name by name with an expected creation order.
QStringList childNames(const QObject *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            names << child->objectName();
    }
    return names;
}

// The texts come back as they stand, with their & mnemonic markers, so expected captions are
// written as "&File" and not "File".
QStringList captions(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << action->text();
    return result;
}

// For an action that opens a submenu, the submenu's object name is reported instead of the
// action's own. The menu bar's entries are checked this way, as "File1", "Settings1" and so on.
QStringList names(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << (action->menu() ? action->menu()->objectName() : action->objectName());
    return result;
}

// Returns the one visible popup among the top-level windows. It returns nullptr when no popup is
// visible and also when two or more are, so a test that checks this result also checks that only
// one popup is open.
TPopupForm *visiblePopup()
{
    TPopupForm *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // qobject_cast yields null for every other kind of top-level window, such as the main form
        // or an open menu, so those are never counted.
        if (auto *popup = qobject_cast<TPopupForm *>(window); popup && popup->isVisible()) {
            // A second visible popup makes the answer nullptr at once, without looking any
            // further.
            if (found)
                return nullptr; // more than one
            found = popup;
        }
    }
    return found;
}

} // namespace

// Every test slot gets a new maximized main window, made by init and destroyed by cleanup, so no
// test sees what an earlier one opened, lit or scrolled.
class tst_BoardPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindow();
    void iconAsItsFileShowsIt();
    void exitClosesTheWindow();
    void creationOrder();
    void components_data();
    void components();
    void fieldsReferToTheirComponents();
    void panelTexts();
    void references();
    void menuBarAfterFirstPaint();
    void startsInStep();
    void jumperAndRadioButtonsInStep_data();
    void jumperAndRadioButtonsInStep();
    void walkWrapsInsideOneMenu_data();
    void walkWrapsInsideOneMenu();
    void dataHighlightsShareOnePopup();
    void popupsOfNegativePanelsStayOnScreen_data();
    void popupsOfNegativePanelsStayOnScreen();
    void titleLeavesTheCircleToThePointer();
    void everyCircleOpensByThePointer();
    void restoredFillsTheWorkArea();
    void popupsFollowTheMainWindow_data();
    void popupsFollowTheMainWindow();
    void popupsFollowTheScrolledBoard_data();
    void popupsFollowTheScrolledBoard();

private:
    // The window assigns its own idle handler; the guard takes it away with
    // the window.
    std::optional<TApplication::ScopedOnIdle> idle;
    // The window under test. The test owns it, and cleanup deletes it.
    TMainForm *form = nullptr;
    // Holds the form registered for as long as the test runs; cleanup resets it before the form is
    // deleted.
    std::optional<TApplication::ScopedMainForm> registered;
};

void tst_BoardPage::init()
{
    // The real pointer is put at a fixed place before any window appears, so each test starts from
    // the same pointer position.
    QCursor::setPos(1000, 760);
    // The guard is made before the window, with no handler of its own, and it is reset only after
    // the window has been deleted.
    idle.emplace(nullptr);
    form = new TMainForm;
    registered.emplace(form);
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Tests begin only once BoardImage1 reports OriginSaved. QTRY_VERIFY keeps the event loop
    // running while it polls and fails after its default timeout.
    QTRY_VERIFY(form->BoardImage1->OriginSaved());
}

void tst_BoardPage::cleanup()
{
    // The steps of init are undone in reverse order: registration first, then the window, then the
    // idle guard.
    registered.reset();
    delete form;
    form = nullptr;
    idle.reset();
}

void tst_BoardPage::mainWindow()
{
    QCOMPARE(form->objectName(), QString("MainForm"));
    QCOMPARE(form->windowTitle(), QString("Setup"));
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(form->ClientArea()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form->font().pointSize(), 8);
    QCOMPARE(form->font().styleHint(), QFont::SansSerif);
    QVERIFY(!form->windowIcon().isNull());
    // value(0) gives an invalid QSize when the icon has no sizes, so an empty icon fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(32, 32));
    QCOMPARE(captions(form->File1->actions()), QStringList("&Exit"));
    QCOMPARE(captions(form->Help1->actions()),
             QStringList({ "H&ow to use this program", "&Technical Support" }));
}

// The icon is built in as plain pixels; it must show exactly what reading
// the icon file itself gives.
void tst_BoardPage::iconAsItsFileShowsIt()
{
    // QIcon has no equality of its own, so both icons are rendered at 32 pixels and compared as
    // QImages.
    QCOMPARE(form->windowIcon().pixmap(32).toImage(), QIcon(":/setup.ico").pixmap(32).toImage());
}

void tst_BoardPage::exitClosesTheWindow()
{
    // A popup is opened first, so Exit is shown to close the window even while a popup is on the
    // screen.
    form->DataHighlight0->MenuEntryClick(form->DataHighlight0);
    QVERIFY(visiblePopup());
    // trigger() fires the action just as a click on the menu entry would, and no menu needs to be
    // shown.
    form->Exit2->trigger();
    QVERIFY(!form->isVisible());
}

void tst_BoardPage::creationOrder()
{
    // Only the first eight names are compared, so widgets that are added to the client area later
    // do not upset the check.
    QCOMPARE(childNames(form->ClientArea()).mid(0, 8),
             QStringList({ "BoardImage1", "PowerPanel", "PullPanel", "USBPanel", "DataPanel", "LEDPanel",
                           "DCINPanel", "MiniUSBPanel" }));
    // This creation order decides the order of the menu entries; see menuBarAfterFirstPaint.
    QCOMPARE(childNames(form->BoardImage1),
             QStringList({ "PullHighlight", "PowerHighlight", "USBHighlight", "DCINHighlight", "DataHighlight0",
                           "LedHighlight", "DataHighlight1", "MiniUSBHighlight" }));
    QCOMPARE(childNames(form->PowerPanel),
             QStringList({ "Image1", "BusPowerJumper", "Label1", "Label2", "ExtPowerRadio", "BusPowerRadio" }));
    QCOMPARE(childNames(form->PullPanel),
             QStringList({ "Label4", "PullJumper", "Label14", "Label13", "PullUpRadio", "PullDownRadio",
                           "PullNoRadio" }));
    // USBPanel holds only its text, which panelTexts checks, and has no named child widgets.
    QVERIFY(childNames(form->USBPanel).isEmpty());
}

void tst_BoardPage::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<THighlightType>("kind");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("text");

    // Rows for the circles: their parent is always BoardImage1, and the text column is left empty
    // because only panels have a text.
    const auto highlight = [](const char *name, QRect bounds, THighlightType kind, const char *panel,
                              const char *title) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray("TBoardHighlight") << "BoardImage1"
                            << bounds << QString::fromUtf8(title) << kind << QString::fromLatin1(panel)
                            << QString();
    };
    // Rows for panels: components() reads the kind column only for highlights, so these rows carry
    // htSettings in it.
    const auto panel = [](const char *name, QRect bounds, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray("TRadioPanel") << "ClientArea" << bounds
                            << QString() << htSettings << QString() << QString::fromUtf8(text);
    };
    // The caption defaults to empty. For a QLabel an empty caption skips the text check, which is
    // how Image1, a picture, passes.
    const auto control = [](const char *name, const char *className, const char *parent, QRect bounds,
                            const char *caption = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className) << QString::fromLatin1(parent)
                            << bounds << QString::fromUtf8(caption) << htSettings << QString() << QString();
    };
    highlight("PullHighlight", { 177, 0, 251, 41 }, htSettings, "PullPanel", "&Pull-Up Configuration");
    highlight("PowerHighlight", { 324, 568, 37, 64 }, htSettings, "PowerPanel", "&External Power");
    highlight("USBHighlight", { 219, 532, 94, 125 }, htOptions, "USBPanel", "&USB Connector");
    highlight("DCINHighlight", { 434, 546, 79, 109 }, htOptions, "DCINPanel", "DC Input");
    highlight("DataHighlight0", { 480, 56, 121, 479 }, htOptions, "DataPanel", "&Digital/Counter Connector");
    highlight("LedHighlight", { 115, 550, 36, 110 }, htOptions, "LEDPanel", "LED Light");
    highlight("DataHighlight1", { 0, 60, 121, 479 }, htOptions, "DataPanel", "&Digital/Counter Connector");
    highlight("MiniUSBHighlight", { 157, 574, 19, 50 }, htOptions, "MiniUSBPanel", "Compact USB Connector");
    panel("PowerPanel", { 273, 296, 296, 121 },
          "If you have ordered the -P version of this card you can use the provided external power supply "
          "for higher current capabilities. To do so, set the jumper position to VEXT and plug in power "
          "before plugging in the USB cable.");
    panel("PullPanel", { 600, 152, 153, 121 },
          "Each connector's digital bits can be pulled up or down, or left floating, when in input mode or "
          "tristated. For pull-ups (most common), install these jumpers in the +5V position. For "
          "pull-downs, install these jumpers in the GND position. For neither, remove these jumpers.");
    // USBPanel and LEDPanel have a negative left edge; popupsOfNegativePanelsStayOnScreen checks
    // that their popups still land on the screen.
    panel("USBPanel", { -104, 272, 242, 9 }, "The USB connector on this board is a USB type B socket.");
    panel("DataPanel", { 352, 144, 242, 9 }, "The digital pins are on these 50-pin headers.");
    panel("LEDPanel", { -8, 136, 145, 9 }, "LED indicates Power and Activity");
    panel("DCINPanel", { 8, 400, 113, 9 }, "DC Input power connector");
    panel("MiniUSBPanel", { 8, 528, 113, 9 },
          "This connector is linked to the USB interface to provide a compact interface within embedded "
          "devices.");
    control("Image1", "QLabel", "PowerPanel", { 154, 16, 112, 48 });
    control("BusPowerJumper", "TThreeJumper", "PowerPanel", { 72, 8, 18, 43 });
    control("Label1", "QLabel", "PowerPanel", { 24, 32, 41, 17 }, "VEXT");
    control("Label2", "QLabel", "PowerPanel", { 24, 8, 41, 17 }, "VUSB");
    control("ExtPowerRadio", "QRadioButton", "PowerPanel", { 16, 80, 121, 17 }, "External Powered");
    control("BusPowerRadio", "QRadioButton", "PowerPanel", { 16, 64, 121, 17 }, "USB Bus Powered");
    control("Label4", "QLabel", "PullPanel", { 48, 8, 41, 17 }, "PX");
    control("PullJumper", "TThreeJumper", "PullPanel", { 48, 26, 43, 18 });
    control("Label14", "QLabel", "PullPanel", { 88, 8, 41, 17 }, "GND");
    control("Label13", "QLabel", "PullPanel", { 8, 8, 41, 17 }, "+5V");
    control("PullUpRadio", "QRadioButton", "PullPanel", { 32, 56, 121, 17 }, "Pulled Up");
    control("PullDownRadio", "QRadioButton", "PullPanel", { 32, 72, 121, 17 }, "Pulled Down");
    control("PullNoRadio", "QRadioButton", "PullPanel", { 32, 88, 121, 17 }, "Floating");
}

void tst_BoardPage::components()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(THighlightType, kind);
    QFETCH(QString, panel);
    QFETCH(QString, text);

    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The class name is compared exactly through the meta-object, so a subclass with a different
    // name would not pass where qobject_cast would.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // geometry() is relative to the parent widget checked just above, so the bounds in the data
    // are in the parent's coordinates.
    QCOMPARE(widget->geometry(), bounds);
    // Only the first matching branch runs. Each check asks just what its own kind of row supplies.
    if (auto *highlight = qobject_cast<TBoardHighlight *>(widget)) {
        QCOMPARE(highlight->Title(), caption);
        QCOMPARE(highlight->HighlightType(), kind);
        QVERIFY(highlight->RadioPanel());
        QCOMPARE(highlight->RadioPanel()->objectName(), panel);
    } else if (auto *radioPanel = qobject_cast<TRadioPanel *>(widget)) {
        // Each panel's text is expected as one single line, held in a one-element list.
        QCOMPARE(radioPanel->Lines(), QStringList(text));
    } else if (auto *label = qobject_cast<QLabel *>(widget); label && !caption.isEmpty()) {
        QCOMPARE(label->text(), caption);
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        QCOMPARE(radio->text(), caption);
    }
}

// The window's handlers and the tests reach the components through these
// fields: each must hold the component of its own name.
void tst_BoardPage::fieldsReferToTheirComponents()
{
    const QList<std::pair<const QObject *, QString>> fields{
        { form->BoardImage1, "BoardImage1" },
        { form->PullHighlight, "PullHighlight" },
        { form->PowerHighlight, "PowerHighlight" },
        { form->USBHighlight, "USBHighlight" },
        { form->DCINHighlight, "DCINHighlight" },
        { form->DataHighlight0, "DataHighlight0" },
        { form->LedHighlight, "LedHighlight" },
        { form->DataHighlight1, "DataHighlight1" },
        { form->MiniUSBHighlight, "MiniUSBHighlight" },
        { form->PowerPanel, "PowerPanel" },
        { form->Image1, "Image1" },
        { form->BusPowerJumper, "BusPowerJumper" },
        { form->Label1, "Label1" },
        { form->Label2, "Label2" },
        { form->ExtPowerRadio, "ExtPowerRadio" },
        { form->BusPowerRadio, "BusPowerRadio" },
        { form->PullPanel, "PullPanel" },
        { form->Label4, "Label4" },
        { form->PullJumper, "PullJumper" },
        { form->Label14, "Label14" },
        { form->Label13, "Label13" },
        { form->PullUpRadio, "PullUpRadio" },
        { form->PullDownRadio, "PullDownRadio" },
        { form->PullNoRadio, "PullNoRadio" },
        { form->USBPanel, "USBPanel" },
        { form->DataPanel, "DataPanel" },
        { form->LEDPanel, "LEDPanel" },
        { form->DCINPanel, "DCINPanel" },
        { form->MiniUSBPanel, "MiniUSBPanel" },
        { form->MainMenu1, "MainMenu1" },
        { form->File1, "File1" },
        { form->Exit2, "Exit2" },
        { form->Help1, "Help1" },
        { form->Howtousethisprogram1, "Howtousethisprogram1" },
        { form->TechnicalSupport1, "TechnicalSupport1" },
        { form->SetSup, "SetSup" },
    };
    // QVERIFY2 comes first, so a null field fails with its name instead of crashing at
    // objectName().
    for (const auto &[field, name] : fields) {
        QVERIFY2(field, qPrintable(name));
        QCOMPARE(field->objectName(), name);
    }
    // contains() is used instead of equality because a menu's action may also be associated with
    // objects other than the menu bar.
    QVERIFY(form->File1->menuAction()->associatedObjects().contains(form->MainMenu1));
    // Each menu item must belong to its own menu only: Exit2 to File1, and the two Help items to
    // Help1.
    QCOMPARE(form->Exit2->associatedObjects(), QObjectList{ form->File1 });
    QCOMPARE(form->Howtousethisprogram1->associatedObjects(), QObjectList{ form->Help1 });
    QCOMPARE(form->TechnicalSupport1->associatedObjects(), QObjectList{ form->Help1 });
}

void tst_BoardPage::panelTexts()
{
    QCOMPARE(form->USBPanel->Lines(), QStringList("The USB connector on this board is a USB type B socket."));
    QCOMPARE(form->LEDPanel->Lines(), QStringList("LED indicates Power and Activity"));
    QCOMPARE(form->PullPanel->Lines().size(), 1);
    QVERIFY(form->PullPanel->Lines().first().startsWith("Each connector's digital bits can be pulled up"));
    QVERIFY(form->PowerPanel->Lines().first().endsWith("before plugging in the USB cable."));
    // Every panel starts hidden, and all of them report a MemoHeight of 58. Panels are shown only
    // inside popups.
    for (TRadioPanel *panel : form->findChildren<TRadioPanel *>()) {
        QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
        QCOMPARE(panel->MemoHeight(), 58);
    }
    QCOMPARE(form->Image1->pixmap().size(), QSize(112, 48));
}

void tst_BoardPage::references()
{
    // PullHighlight is also the first highlight child in creationOrder.
    QCOMPARE(form->BoardImage1->First(), form->PullHighlight);
    QCOMPARE(form->BoardImage1->Menu(), form->MainMenu1);
    QCOMPARE(form->menuBar(), form->MainMenu1);
    QCOMPARE(form->PullHighlight->RadioPanel(), form->PullPanel);
    QCOMPARE(form->PowerHighlight->RadioPanel(), form->PowerPanel);
    QCOMPARE(form->DataHighlight0->RadioPanel(), form->DataPanel);
    QCOMPARE(form->DataHighlight1->RadioPanel(), form->DataPanel);
    QCOMPARE(form->MiniUSBHighlight->RadioPanel(), form->MiniUSBPanel);
    QCOMPARE(form->PullHighlight->HighlightType(), htSettings);
    QCOMPARE(form->USBHighlight->HighlightType(), htOptions);
}

// From the board's first paint on, also where the window is too small to
// show every circle.
void tst_BoardPage::menuBarAfterFirstPaint()
{
    // Settings and Options come between File and Help; they are present after the board's first
    // paint, however much of the board the window shows.
    QCOMPARE(captions(form->MainMenu1->actions()), QStringList({ "&File", "&Settings", "&Options", "&Help" }));
    QCOMPARE(names(form->MainMenu1->actions()), QStringList({ "File1", "Settings1", "Options1", "Help1" }));

    const QList<QAction *> settings = form->MainMenu1->actions().at(1)->menu()->actions();
    // Settings entries follow the creation order of the htSettings highlights: PullHighlight, then
    // PowerHighlight.
    QCOMPARE(captions(settings), QStringList({ "&Pull-Up Configuration", "&External Power" }));
    // Object names are the caption without "&", "/", "-" or spaces, with "1" added. For example,
    // "&Pull-Up Configuration" becomes "PullUpConfiguration1".
    QCOMPARE(names(settings), QStringList({ "PullUpConfiguration1", "ExternalPower1" }));

    const QList<QAction *> options = form->MainMenu1->actions().at(2)->menu()->actions();
    // The options in creation order are USB, DCIN, Data0, LED, Data1 and MiniUSB. Data1 shares
    // Data0's title and type, so it adds no entry of its own, which leaves five entries.
    QCOMPARE(captions(options),
             QStringList({ "&USB Connector", "DC Input", "&Digital/Counter Connector", "LED Light",
                           "Compact USB Connector" }));
    QCOMPARE(names(options),
             QStringList({ "USBConnector1", "DCInput1", "DigitalCounterConnector1", "LEDLight1",
                           "CompactUSBConnector1" }));
}

void tst_BoardPage::startsInStep()
{
    // Each jumper starts in agreement with its radio button: PullJumper left with Pulled Up, and
    // BusPowerJumper right with USB Bus Powered.
    QCOMPARE(form->PullJumper->JumperState(), TThreeJumper::jsLeft);
    QVERIFY(form->PullUpRadio->isChecked());
    QCOMPARE(form->BusPowerJumper->JumperState(), TThreeJumper::jsRight);
    QVERIFY(form->BusPowerRadio->isChecked());
    QCOMPARE(form->BusPowerJumper->Orientation(), TThreeJumper::otLeft);
}

// A step is "J:<jumper>" for a click on PullJumper or BusPowerJumper, or
// the name of a radio button to click. After each step the jumper must be
// in the given state with the given radio button checked.
void tst_BoardPage::jumperAndRadioButtonsInStep_data()
{
    // States are kept as plain ints and compared with int(JumperState()).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("checked");

    using J = TThreeJumper;
    // Clicking the pull jumper cycles it Left→Right→Open→Left. Right goes with PullDownRadio, Open
    // with PullNoRadio and Left with PullUpRadio.
    QTest::newRow("pull jumper cycles")
            << QStringList({ "J:PullJumper", "J:PullJumper", "J:PullJumper" })
            << QList<int>({ J::jsRight, J::jsOpen, J::jsLeft })
            << QStringList({ "PullDownRadio", "PullNoRadio", "PullUpRadio" });
    // The last two steps both click PullDownRadio; the second click must leave the jumper and the
    // button as they are.
    QTest::newRow("pull radio buttons")
            << QStringList({ "PullNoRadio", "PullUpRadio", "PullDownRadio", "PullDownRadio" })
            << QList<int>({ J::jsOpen, J::jsLeft, J::jsRight, J::jsRight })
            << QStringList({ "PullNoRadio", "PullUpRadio", "PullDownRadio", "PullDownRadio" });
    // The power jumper takes only two states and alternates between them: Left with ExtPowerRadio,
    // Right with BusPowerRadio.
    QTest::newRow("power jumper alternates")
            << QStringList({ "J:BusPowerJumper", "J:BusPowerJumper", "J:BusPowerJumper" })
            << QList<int>({ J::jsLeft, J::jsRight, J::jsLeft })
            << QStringList({ "ExtPowerRadio", "BusPowerRadio", "ExtPowerRadio" });
    QTest::newRow("power radio buttons")
            << QStringList({ "ExtPowerRadio", "BusPowerRadio" })
            << QList<int>({ J::jsLeft, J::jsRight })
            << QStringList({ "ExtPowerRadio", "BusPowerRadio" });
}

void tst_BoardPage::jumperAndRadioButtonsInStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, states);
    QFETCH(QStringList, checked);

    // The panels live in popups once shown; clicking their controls
    // directly is what a user's click amounts to.
    for (int i = 0; i < steps.size(); ++i) {
        TThreeJumper *jumper = nullptr;
        // Counts how often the jumper reports a click during this step only; it starts at zero at
        // every step.
        int jumperClicks = 0;
        if (steps[i].startsWith("J:")) {
            // The "J:" prefix is cut off with mid(2), which leaves the jumper's object name.
            jumper = form->findChild<TThreeJumper *>(steps[i].mid(2));
            jumper->Click();
        } else {
            auto *radio = form->findChild<QRadioButton *>(steps[i]);
            // The jumper to check is the one in the radio button's own panel; each of the two
            // panels holds one jumper.
            jumper = radio->parentWidget()->findChild<TThreeJumper *>();
            QObject::connect(jumper, &TThreeJumper::clicked, jumper, [&jumperClicks] { ++jumperClicks; });
            radio->click();
            // A radio button must set the jumper without the jumper reporting a click of its own,
            // which would trigger its handling a second time.
            QCOMPARE(jumperClicks, 0);
        }
        QCOMPARE(int(jumper->JumperState()), states[i]);
        QVERIFY2(form->findChild<QRadioButton *>(checked[i])->isChecked(), qPrintable(checked[i]));
    }
}

void tst_BoardPage::walkWrapsInsideOneMenu_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("expectedCaption");

    // Next from the last option wraps to the first option, USB Connector, and does not run on into
    // another menu.
    QTest::newRow("next from the last option") << "MiniUSBHighlight" << true << "USB Connector";
    // Previous from the first setting wraps to the last setting.
    QTest::newRow("previous from the first setting") << "PullHighlight" << false << "External Power";
    // With only two settings, Next and Previous from Pull-Up both land on External Power.
    QTest::newRow("next from the first setting") << "PullHighlight" << true << "External Power";
}

void tst_BoardPage::walkWrapsInsideOneMenu()
{
    QFETCH(QString, from);
    QFETCH(bool, next);
    QFETCH(QString, expectedCaption);

    auto *highlight = form->findChild<TBoardHighlight *>(from);
    // The highlight passes itself as the sender, in place of its menu entry.
    highlight->MenuEntryClick(highlight);
    TPopupForm *popup = visiblePopup();
    QVERIFY(popup);
    // The window title is the plain title: the caption without its "&" marker.
    QCOMPARE(popup->windowTitle(), highlight->PlainTitle());

    auto *button = popup->findChild<QPushButton *>(next ? "NextButton" : "PreviousButton");
    // A real mouse click through QTest, so the button's clicked signal reaches the handler that
    // TPopupForm::CreateControls connected.
    QTest::mouseClick(button, Qt::LeftButton);

    TPopupForm *opened = visiblePopup();
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), expectedCaption);
    // The popup walked away from must be hidden, not merely hidden behind the new one.
    QVERIFY(!popup->isVisible());
}

void tst_BoardPage::dataHighlightsShareOnePopup()
{
    // Opened from DataHighlight1, the second of the two linked circles, to show that the link
    // works in both directions.
    form->DataHighlight1->MenuEntryClick(form->DataHighlight1);
    TPopupForm *popup = visiblePopup();
    QVERIFY(popup);
    QCOMPARE(popup->windowTitle(), QString("Digital/Counter Connector"));
    // Both circles light together because they share a Title and a HighlightType.
    QVERIFY(form->DataHighlight0->Lit());
    QVERIFY(form->DataHighlight1->Lit());
    // The shared panel is moved into the popup.
    QCOMPARE(form->DataPanel->parentWidget(), popup);

    QTest::mouseClick(popup->findChild<QPushButton *>("DoneButton"), Qt::LeftButton);
    form->DataHighlight0->MenuEntryClick(form->DataHighlight0);
    // Reopening from the other linked circle brings back the same popup object after Done.
    QCOMPARE(visiblePopup(), popup);
    // A TPopupForm is a child of its owner highlight, so findChildren searches through the form's
    // descendants and finds every popup ever made; there must be only one.
    QCOMPARE(form->findChildren<TPopupForm *>().size(), 1);
}

void tst_BoardPage::popupsOfNegativePanelsStayOnScreen_data()
{
    QTest::addColumn<QString>("highlight");
    QTest::newRow("USB") << "USBHighlight";
    QTest::newRow("LED") << "LedHighlight";
}

void tst_BoardPage::popupsOfNegativePanelsStayOnScreen()
{
    QFETCH(QString, highlight);
    auto *circle = form->findChild<TBoardHighlight *>(highlight);
    circle->MenuEntryClick(circle);
    TPopupForm *popup = visiblePopup();
    QVERIFY(popup);
    // frameGeometry() includes the window manager's frame, so the whole outer window must fit on
    // the primary screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(popup->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
}

// Where the window is smaller than the board, the client area scrolls:
// every circle can be brought into view and opens its popup when the
// pointer comes. Where the board fits, nothing scrolls.
void tst_BoardPage::everyCircleOpensByThePointer()
{
    // The client area lives in a QScrollArea, which is what lets the board scroll when the window
    // is small.
    auto *scroller = qobject_cast<QScrollArea *>(form->centralWidget());
    QVERIFY(scroller);
    QWidget *viewport = scroller->viewport();
    // 768 pixels hold the board, the caption and the menu bar.
    if (form->screen()->geometry().height() >= 768) {
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        QCOMPARE(form->ClientArea()->size(), viewport->size());
    }
    // Kept separate from visiblePopup(), which also returns nullptr when two popups are open; this
    // one is true only when none is.
    const auto noPopupShown = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(), [](const QWidget *window) {
            return qobject_cast<const TPopupForm *>(window) && window->isVisible();
        });
    };

    // findChildren searches the whole tree, so every circle on the board is tried.
    for (TBoardHighlight *circle : form->BoardImage1->findChildren<TBoardHighlight *>()) {
        scroller->ensureWidgetVisible(circle, 0, 0);
        // The circle's centre in viewport coordinates after scrolling; it must lie inside the
        // visible part of the viewport.
        const QPoint middle = circle->mapTo(viewport, circle->rect().center());
        QVERIFY2(viewport->rect().contains(middle), qPrintable(circle->objectName()));
        // The real pointer is moved, so the popup must open from the pointer's arrival alone, with
        // no click.
        QCursor::setPos(viewport->mapToGlobal(middle));
        QTRY_VERIFY2(visiblePopup() && visiblePopup()->windowTitle() == circle->PlainTitle(),
                     qPrintable(circle->objectName()));
        // On a small screen a popup kept on the screen may cover its own
        // circle and the pointer, and so stay when the pointer goes; Done
        // closes it.
        QCursor::setPos(viewport->mapToGlobal(QPoint(2, 2)));
        // Done is clicked only if a popup is still open; otherwise the pointer's leaving has
        // already closed it.
        if (TPopupForm *popup = visiblePopup())
            popup->DoneButton()->click();
        QTRY_VERIFY2(noPopupShown(), qPrintable(circle->objectName()));
    }
}

// On a small screen the board image centres itself partly under the title,
// which is made later; the circle beneath still takes the pointer.
void tst_BoardPage::titleLeavesTheCircleToThePointer()
{
    // The title is made some time after the window, so the test waits in the event loop until it
    // exists.
    QVERIFY(RunEventLoopUntil([this] { return form->findChild<QLabel *>("HeaderLabel"); }));
    QLabel *title = form->findChild<QLabel *>("HeaderLabel");
    // The circle's rectangle in the client area's coordinates, so it can be intersected with the
    // title's geometry.
    const QRect circle(form->PullHighlight->mapTo(form->ClientArea(), QPoint(0, 0)),
                       form->PullHighlight->size());
    const QRect overlap = circle & title->geometry();
    if (overlap.isEmpty())
        QSKIP("The title and the circle do not meet on a screen this size");

    const QPoint point = overlap.center();
    // childAt returns the deepest widget at the point. The circle, not the title, must be what is
    // found there.
    QCOMPARE(form->ClientArea()->childAt(point), form->PullHighlight);
    QCursor::setPos(form->ClientArea()->mapToGlobal(point));
    QTRY_VERIFY(form->PullHighlight->Lit());
}

// Restored, the window fills the work area by its frame, and the whole
// board shows without a scroll bar.
void tst_BoardPage::restoredFillsTheWorkArea()
{
    form->showNormal();
    // availableGeometry() is the screen without its task bars and panels; the frame must match it
    // exactly.
    QTRY_COMPARE(form->frameGeometry(), form->screen()->availableGeometry());
    auto *scroller = qobject_cast<QScrollArea *>(form->centralWidget());
    QVERIFY(scroller);
    // The board centres itself again when it is next painted.
    QVERIFY(RunEventLoopUntilIdle());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    // The board's whole rectangle must lie inside the client area, with nothing cut off.
    QVERIFY(form->ClientArea()->rect().contains(form->BoardImage1->geometry()));
}

namespace {

// How far a popup opened by pointing at its circle stands from the circle,
// frame to circle's corner.
std::optional<QPoint> PopupOffset(TBoardHighlight *circle)
{
    // From off the circle, which the last look at it may have left the
    // pointer on.
    QCursor::setPos(circle->screen()->geometry().bottomRight());
    // Enters the circle at its centre, which opens the popup just as a user's pointer would.
    QCursor::setPos(circle->mapToGlobal(circle->rect().center()));
    // Returns nullopt if no popup with this circle's plain title appears; callers fail on that
    // with QVERIFY.
    if (!RunEventLoopUntil([circle] { return visiblePopup() && visiblePopup()->windowTitle() == circle->PlainTitle(); }))
        return std::nullopt;
    // The popup frame's corner minus the circle's global corner. For example, a circle at (500,
    // 100) and a frame at (760, 80) give (260, -20).
    const QPoint offset = visiblePopup()->frameGeometry().topLeft() - circle->mapToGlobal(QPoint(0, 0));
    // Done closes the popup, so the next measurement starts with no popup open.
    visiblePopup()->DoneButton()->click();
    return offset;
}

} // namespace

// Wherever the main window is and however large, each popup opens as far
// from its circle as on the maximized window, kept on the screen.
void tst_BoardPage::popupsFollowTheMainWindow_data()
{
    QTest::addColumn<QString>("highlight");
    // Pull-Up sits on the board's right side and DC Input on its left, so both directions of
    // placement are checked.
    QTest::newRow("Pull-Up, right of its circle") << "PullHighlight";
    QTest::newRow("DC Input, left of the board") << "DCINHighlight";
}

void tst_BoardPage::popupsFollowTheMainWindow()
{
    QFETCH(QString, highlight);
    auto *circle = form->findChild<TBoardHighlight *>(highlight);
    QVERIFY(circle);
    // The offset on the maximized window is the reference for all later measurements.
    const std::optional<QPoint> maximized = PopupOffset(circle);
    QVERIFY(maximized);

    form->showNormal();
    QTRY_COMPARE(form->frameGeometry(), form->screen()->availableGeometry());
    // Restored, then made smaller and moved right and down by the user.
    form->resize(form->size() - QSize(120, 40));
    // The move, together with the shrink before it, changes both the window's size and its place.
    form->move(form->pos() + QPoint(60, 30));
    QVERIFY(RunEventLoopUntilIdle());
    const std::optional<QPoint> moved = PopupOffset(circle);
    QVERIFY(moved);
    // After the move the circle's popup must open at the same offset from the circle, not at the
    // same place on the screen.
    QCOMPARE(*moved, *maximized);

    form->showMaximized();
    QVERIFY(RunEventLoopUntilIdle());
    // Maximized again, the offset must come back unchanged.
    const std::optional<QPoint> again = PopupOffset(circle);
    QVERIFY(again);
    QCOMPARE(*again, *maximized);
}

// Where the window is smaller than the board, the board scrolls under the
// pointer, and each popup opens as far from its circle as before.
void tst_BoardPage::popupsFollowTheScrolledBoard_data()
{
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("toTheEnd");
    // The first row scrolls down by exactly 78 pixels; the window sizes differ per row so that
    // each scroll bar needed is there.
    QTest::newRow("right header, scrolled 78 pixels down")
            << "DataHighlight0" << QSize(900, 600) << QPoint(0, 78) << false;
    // The 1 only marks the vertical bar; with toTheEnd set, that bar is moved to its maximum. The
    // horizontal bar, whose value is 0, is set to 0.
    QTest::newRow("right header, scrolled to the bottom")
            << "DataHighlight0" << QSize(900, 600) << QPoint(0, 1) << true;
    QTest::newRow("left header, scrolled 50 pixels sideways")
            << "DataHighlight1" << QSize(500, 760) << QPoint(50, 0) << false;
}

void tst_BoardPage::popupsFollowTheScrolledBoard()
{
    QFETCH(QString, highlight);
    QFETCH(QSize, size);
    QFETCH(QPoint, scroll);
    QFETCH(bool, toTheEnd);
    auto *circle = form->findChild<TBoardHighlight *>(highlight);
    QVERIFY(circle);

    form->showNormal();
    QTRY_COMPARE(form->frameGeometry(), form->screen()->availableGeometry());
    QVERIFY(RunEventLoopUntilIdle());
    // Where the popups beside the board fit on the screen.
    form->setGeometry(QRect(form->pos() + QPoint(300, 20), size));
    // The popup's offset is measured only after the resized window has settled.
    QVERIFY(RunEventLoopUntilIdle());
    const std::optional<QPoint> unscrolled = PopupOffset(circle);
    QVERIFY(unscrolled);

    auto *scroller = qobject_cast<QScrollArea *>(form->centralWidget());
    // Both bars are set in every row; the one not named in the row's scroll point is set to 0.
    for (QScrollBar *bar : { scroller->horizontalScrollBar(), scroller->verticalScrollBar() }) {
        const int by = bar->orientation() == Qt::Horizontal ? scroll.x() : scroll.y();
        // The bar must have room for the requested scroll, or the row would prove nothing.
        QVERIFY(bar->maximum() >= by);
        bar->setValue(toTheEnd && by ? bar->maximum() : by);
    }
    QVERIFY(RunEventLoopUntilIdle());
    const std::optional<QPoint> scrolled = PopupOffset(circle);
    QVERIFY(scrolled);
    // After scrolling, the popup must open at the same offset from the moved circle as before.
    QCOMPARE(*scrolled, *unscrolled);
}

// QTEST_MAIN supplies main(), makes a QApplication because QtWidgets is in use, and runs each
// private slot as a test, with init before and cleanup after each one.
QTEST_MAIN(tst_BoardPage)
#include "tst_boardpage.moc"
