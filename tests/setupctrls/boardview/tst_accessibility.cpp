// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardaccessibility.h"
#include "boardfixture.h"
#include "tapplication.h"
#include "tmainform.h"
#include "tthreejumper.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

namespace {

using H = TBoardHighlight;
using J = TThreeJumper;

// Qt's accessibility layer builds this interface for the object. The helpers below use the result
// directly, so every object passed to them must have one.
QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader speaks for an object: its name, then its role, then
// its description.
QString Announced(QObject *object)
{
    // The role is spelled as its enumerator's name, so QAccessible::Button reads "Button" in the
    // expected strings.
    QAccessibleInterface *iface = Accessible(object);
    return QStringLiteral("%1 | %2 | %3")
            .arg(iface->text(QAccessible::Name),
                 QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
                 iface->text(QAccessible::Description));
}

// Where the cap is drawn on the screen, read from the painted pixels: the
// side of the control on which the cap's colour lies.
QString CapSeenAt(J &jumper)
{
    // Converted to RGB32 so that each pixel compares as one QRgb with the cap colour. A pixel
    // blended with another colour at an edge does not count.
    const QImage painted = jumper.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Grows to the bounding box of every pixel found in the cap colour, and stays empty if there
    // are none.
    QRect cap;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) == jumper.JumperColor().rgb())
                cap |= QRect(x, y, 1, 1);
        }
    }
    // No pixel in the cap colour means no cap is drawn, which the open state is expected to give.
    if (cap.isEmpty())
        return QStringLiteral("none");
    const QPoint centre = cap.center();
    // The longer side sets the axis. A 43 x 18 drawing is split at x = 21 into left and right, and
    // an 18 x 43 one at y = 21 into top and bottom.
    if (painted.width() > painted.height())
        return centre.x() < painted.width() / 2 ? QStringLiteral("left") : QStringLiteral("right");
    return centre.y() < painted.height() / 2 ? QStringLiteral("top") : QStringLiteral("bottom");
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void highlightAnnouncesTitleAndKind_data();
    void highlightAnnouncesTitleAndKind();
    void pageGivenNamesWin();
    void pressingACircleOpensItsPopupPinned();
    void jumperDescribesTheCapAsDrawn_data();
    void jumperDescribesTheCapAsDrawn();
    void pressingAJumperMovesTheCap();
    void popupTabOrderAsHeard();
    void boardPageJumpersNameTheirPins();
};

void tst_Accessibility::initTestCase()
{
    // Done once, before the first interface is queried, because Qt keeps the interface it made for
    // an object. The names and descriptions expected below depend on this.
    BoardAccessibility::Install();
}

void tst_Accessibility::init()
{
    // Runs before each test function, and before each data row of a data-driven one.
    StartAtRest();
}

void tst_Accessibility::highlightAnnouncesTitleAndKind_data()
{
    // The ampersand in each title marks a mnemonic, and the expected name drops it. The
    // description is the kind of highlight, with htOptions announced as "feature".
    QTest::addColumn<QString>("title");
    QTest::addColumn<H::THighlightType>("type");
    QTest::addColumn<QString>("announced");

    QTest::newRow("setting") << "&Pull-Up Configuration" << H::htSettings
                             << "Pull-Up Configuration | Button | setting";
    QTest::newRow("feature") << "&Digital/Counter Connector" << H::htOptions
                             << "Digital/Counter Connector | Button | feature";
    QTest::newRow("calibration") << "&Offset Calibration" << H::htCalibration
                                 << "Offset Calibration | Button | calibration";
}

void tst_Accessibility::highlightAnnouncesTitleAndKind()
{
    QFETCH(QString, title);
    QFETCH(H::THighlightType, type);
    QFETCH(QString, announced);

    BoardFixture fixture;
    H *highlight = fixture.Add(title, type, QRect(40, 30, 65, 49));
    QCOMPARE(Announced(highlight), announced);
    // The circle is a child of the board image, where review of the window
    // finds it.
    QAccessibleInterface *board = Accessible(fixture.Board);
    // indexOfChild gives -1 when the circle is not among the board's children.
    QVERIFY(board->indexOfChild(Accessible(highlight)) >= 0);
}

void tst_Accessibility::pageGivenNamesWin()
{
    BoardFixture fixture;
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(40, 30, 65, 49));
    // Names the page sets through the standard QWidget properties must replace the generated name
    // and description alike.
    highlight->setAccessibleName("Pull-up jumpers");
    highlight->setAccessibleDescription("setting, three positions");
    QCOMPARE(Announced(highlight), "Pull-up jumpers | Button | setting, three positions");

    // A jumper that is never set starts open. That description stays when only the name is given.
    J jumper;
    jumper.setAccessibleName("Power jumper");
    QCOMPARE(Announced(&jumper), "Power jumper | Button | open, no cap");
}

void tst_Accessibility::pressingACircleOpensItsPopupPinned()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121));
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    // Without an action interface the circle could not be pressed from a screen reader, so the
    // test fails here before doAction.
    QAccessibleActionInterface *actions = Accessible(highlight)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());

    // Pressing through accessibility must act like choosing the menu entry: the popup is shown and
    // pinned, and the first Settings entry is checked.
    QVERIFY(highlight->Popup());
    QVERIFY(highlight->Popup()->isVisible());
    QVERIFY(highlight->Pinned());
    QVERIFY(fixture.TopMenu("&Settings")->actions().at(0)->isChecked());
    // The popup's name is the circle's title without the mnemonic ampersand.
    QCOMPARE(Accessible(highlight->Popup())->text(QAccessible::Name), "Pull-Up Configuration");
}

// The description is compared with where the cap is seen in the painted
// drawing, so that a turned drawing cannot be described unturned.
void tst_Accessibility::jumperDescribesTheCapAsDrawn_data()
{
    QTest::addColumn<J::TOrientationType>("orientation");
    QTest::addColumn<J::TJumperState>("state");

    // Each orientation is tried with the cap at either end, giving eight rows. The open state is
    // tried in one orientation only.
    const QList<QPair<J::TOrientationType, const char *>> orientations = {
        { J::otUp, "up" }, { J::otDown, "down" }, { J::otLeft, "left" }, { J::otRight, "right" }
    };
    for (const auto &[orientation, name] : orientations) {
        QTest::addRow("%s, first two", name) << orientation << J::jsLeft;
        QTest::addRow("%s, last two", name) << orientation << J::jsRight;
    }
    QTest::newRow("open") << J::otLeft << J::jsOpen;
}

void tst_Accessibility::jumperDescribesTheCapAsDrawn()
{
    QFETCH(J::TOrientationType, orientation);
    QFETCH(J::TJumperState, state);

    J jumper;
    // otLeft and otRight are drawn upright and take 18 x 43, while up and down take 43 x 18.
    // CapSeenAt therefore splits along the long side.
    const bool upright = orientation == J::otLeft || orientation == J::otRight;
    jumper.resize(upright ? QSize(18, 43) : QSize(43, 18));
    jumper.SetOrientation(orientation);
    jumper.SetJumperState(state);

    // The expected side comes from the pixels, not from the state that was set. With jsLeft on an
    // upright jumper the cap shows at the top or the bottom, and the description must name that
    // side.
    const QString side = CapSeenAt(jumper);
    const QString expected = side == "none" ? QStringLiteral("open, no cap")
                                            : QStringLiteral("cap on the %1 two pins").arg(side);
    QCOMPARE(Announced(&jumper), "Jumper | Button | " + expected);
}

void tst_Accessibility::pressingAJumperMovesTheCap()
{
    J jumper;
    jumper.SetJumperState(J::jsRight);
    // Starting from jsRight, one press is expected to open the jumper. The spy checks that clicked
    // is also emitted once.
    QSignalSpy clicks(&jumper, &J::clicked);

    Accessible(&jumper)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(jumper.JumperState(), J::jsOpen);
    QCOMPARE(clicks.count(), 1);
}

// Tabbing through a popup, a screen reader follows the focus: the panel's
// controls, then Previous, Next and Done, then the text box. The jumper
// drawing takes no focus; its radio buttons do the same from the keyboard.
void tst_Accessibility::popupTabOrderAsHeard()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121), { "Explained." });
    auto *jumper = new J(panel);
    jumper->setGeometry(48, 26, 43, 18);
    // The object names let the test find the first box and give it focus.
    for (const char *caption : { "First", "Second" }) {
        auto *box = new QCheckBox(QLatin1String(caption), panel);
        box->setObjectName(QLatin1String(caption));
    }
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    // Pointing into the circle opens its popup. The test waits until the popup is the active
    // window, because keyboard focus moves only inside the active window.
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QTRY_VERIFY(popup->isActiveWindow());

    panel->findChild<QCheckBox *>("First")->setFocus();
    QStringList heard;
    // Seven readings for six stops: the last one shows that Tab wraps from the text box back to
    // the first box.
    for (int i = 0; i < 7; ++i) {
        QAccessibleInterface *focus = Accessible(popup)->focusChild();
        QVERIFY(focus);
        heard << QStringLiteral("%1 (%2)").arg(
                focus->text(QAccessible::Name),
                QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(focus->role())));
        // Sent to whichever widget holds focus now, so each press moves on from the previous stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The text box has no name, so its entry shows the role alone.
    QCOMPARE(heard, QStringList({ "First (CheckBox)", "Second (CheckBox)", "Previous (Button)",
                                  "Next (Button)", "Done (Button)", " (EditableText)",
                                  "First (CheckBox)" }));
    // The text box's value is the panel's explanatory text.
    QCOMPARE(Accessible(popup->StatusMemo())->text(QAccessible::Value), "Explained.");
}

void tst_Accessibility::boardPageJumpersNameTheirPins()
{
    // The window assigns its own idle handler; the guard takes it away with
    // the window.
    const TApplication::ScopedOnIdle idle(nullptr);
    // The real main window is built, so the names checked come from the board page itself.
    TMainForm form;
    // Registered as the application's main form only for the scope of this test.
    const TApplication::ScopedMainForm registered(&form);

    // At start, the pull-up cap is on the left and the power cap on the top.
    QCOMPARE(Announced(form.PullJumper),
             "Pull-up jumper, +5V, PX and GND from left to right | Button | cap on the left two pins");
    QCOMPARE(Announced(form.BusPowerJumper),
             "Power jumper, VUSB at the top, VEXT at the bottom | Button | cap on the top two pins");

    // Clicking the page's radio buttons must move the caps, and the descriptions with them. The
    // names stay as they were.
    form.PullDownRadio->click();
    QCOMPARE(Accessible(form.PullJumper)->text(QAccessible::Description), "cap on the right two pins");
    form.ExtPowerRadio->click();
    QCOMPARE(Accessible(form.BusPowerJumper)->text(QAccessible::Description),
             "cap on the bottom two pins");
}

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
