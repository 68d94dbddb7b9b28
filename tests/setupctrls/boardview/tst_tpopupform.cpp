// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardfixture.h"
#include "placementinputs.h"
#include "pointerbuttons.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QtTest>

namespace {

using H = TBoardHighlight;

const QString PullTitle = QStringLiteral("&Pull-Up Configuration");

QAction *Entry(const BoardFixture &fixture, const QString &menu, int index)
{
    return fixture.TopMenu(menu)->actions().at(index);
}

// The offscreen platform hands the pointer's notifications to the lowest
// window under it, so a popup over the main window is told by hand that
// the pointer has left it, as a real platform would.
void LeaveTo(QWidget *widget, const QPoint &global)
{
    PointAt(global);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// The outer size of a popup whose client area is client wide and high, with
// the frame of the platform the test runs on: none, or 2 pixels a side.
QSize Outer(const TPopupForm *popup, const QSize &client)
{
    return client.grownBy(popup->windowHandle()->frameMargins());
}

// A point given from one corner of a rectangle, so that one table serves
// with a frame or without.
QPoint FromCorner(const QRect &rect, const QString &corner, const QPoint &offset)
{
    return (corner == "top left" ? rect.topLeft() : rect.bottomRight()) + offset;
}

// A point on a popup's frame: inside its outer rectangle, outside its
// client area.
QPoint OnTheFrame(const TPopupForm *popup)
{
    return popup->frameGeometry().topLeft();
}

} // namespace

class tst_TPopupForm : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sizes_data();
    void sizes();
    void childControlsFollowTheWindow();
    void keptOnScreen_data();
    void keptOnScreen();
    void statesAndTransitions();
    void pointerLeavesTheCircle_data();
    void pointerLeavesTheCircle();
    void pointerLeavesThePopup_data();
    void pointerLeavesThePopup();
    void activationReachesTheLinkedSet();
    void formsSearchGoesByCaptionAndTag_data();
    void formsSearchGoesByCaptionAndTag();
    void pinningAHiddenPopupShowsIt();
    void tabOrder();
    void focusShown_data();
    void focusShown();
    void focusCuesFollowTheOpening_data();
    void focusCuesFollowTheOpening();
    void leftThroughTheFrame_data();
    void leftThroughTheFrame();
    void shownAgainWhereItWasLeft_data();
    void shownAgainWhereItWasLeft();
    void placedOnTheMainWindowsMonitor();
    void placedFromWhereTheBoardIsGoing();
};

void tst_TPopupForm::init()
{
    StartAtRest();
}

void tst_TPopupForm::sizes_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("memoTop");
    QTest::addColumn<QSize>("framedClient");
    QTest::addColumn<int>("framedMemoTop");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("focus");

    // The framed columns hold for a frame of 2 pixels on every side. The
    // column is panel, 1, text box 58, 6, buttons 25, status line 19; the
    // minimum outer size is 194 x 122.
    QTest::newRow("153 x 121 panel") << QSize(153, 121) << QSize(194, 230) << 122
                                     << QSize(190, 230) << 122 << QPoint(594, 175) << "Panel";
    QTest::newRow("242 x 9 panel") << QSize(242, 9) << QSize(242, 122) << 14 << QSize(242, 118)
                                   << 10 << QPoint(594, 175) << "Panel";
    // Without a panel: below the board image (25 + 661 + 38 = 724), then
    // moved up onto the 768 pixels high screen.
    QTest::newRow("no panel") << QSize() << QSize(194, 141) << 33 << QSize(190, 137) << 29
                              << QPoint(136, 627) << "DoneButton";
}

void tst_TPopupForm::sizes()
{
    QFETCH(QSize, panelSize);
    QFETCH(QSize, client);
    QFETCH(int, memoTop);
    QFETCH(QSize, framedClient);
    QFETCH(int, framedMemoTop);
    QFETCH(QPoint, place);
    QFETCH(QString, focus);

    BoardFixture fixture;
    TRadioPanel *panel = nullptr;
    if (panelSize.isValid())
        panel = fixture.AddPanel("Panel", QRect(QPoint(600, 152), panelSize), { "one", "two" });
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup && popup->isVisible());
    const QMargins frame = popup->windowHandle()->frameMargins();
    QVERIFY(frame.isNull() || frame == QMargins(2, 2, 2, 2));
    if (!frame.isNull()) {
        client = framedClient;
        memoTop = framedMemoTop;
    }

    QCOMPARE(popup->size(), client);
    QCOMPARE(popup->minimumSize(), client);
    QCOMPARE(popup->frameGeometry().topLeft(), place);
    QCOMPARE(popup->windowTitle(), "Pull-Up Configuration");
    QCOMPARE(popup->property("Tag").toInt(), 1);
    QCOMPARE(popup->StatusMemo()->geometry(), QRect(6, memoTop, client.width() - 12, 58));
    QCOMPARE(popup->StatusMemo()->toPlainText(), panel ? "one\ntwo" : "");
    QCOMPARE(popup->focusWidget()->objectName(), focus);
    if (panel) {
        QCOMPARE(panel->parentWidget(), popup);
        QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), panelSize));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->InPopup());
    }
}

void tst_TPopupForm::childControlsFollowTheWindow()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 242, 121));
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(242, 230));

    struct Control
    {
        QWidget *widget;
        const char *name;
        QRect created;
        QRect grown;
    };
    // Grown by 100 x 50: the Next button keeps its centre at the same
    // proportion of the width (121 of 242 becomes 171 of 342).
    const Control controls[] = {
        { panel, "Panel", QRect(0, 0, 242, 121), QRect(0, 0, 242, 121) },
        { popup->PopupStatus(), "PopupStatus", QRect(0, 211, 242, 19), QRect(0, 261, 342, 19) },
        { popup->PreviousButton(), "PreviousButton", QRect(6, 186, 58, 25), QRect(6, 236, 58, 25) },
        { popup->NextButton(), "NextButton", QRect(92, 186, 58, 25), QRect(142, 236, 58, 25) },
        { popup->DoneButton(), "DoneButton", QRect(178, 186, 58, 25), QRect(278, 236, 58, 25) },
        { popup->StatusMemo(), "StatusMemo", QRect(6, 122, 230, 58), QRect(6, 122, 330, 108) },
    };
    for (const Control &control : controls) {
        QCOMPARE(control.widget->objectName(), control.name);
        QCOMPARE(control.widget->geometry(), control.created);
    }
    QCOMPARE(popup->PreviousButton()->text(), "Previous");
    QCOMPARE(popup->NextButton()->text(), "Next");
    QCOMPARE(popup->DoneButton()->text(), "Done");
    QVERIFY(popup->StatusMemo()->isReadOnly());
    QCOMPARE(popup->StatusMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!popup->PopupStatus()->isSizeGripEnabled());

    popup->resize(342, 280);
    for (const Control &control : controls)
        QCOMPARE(control.widget->geometry(), control.grown);
    popup->resize(242, 230);
    for (const Control &control : controls)
        QCOMPARE(control.widget->geometry(), control.created);
}

// Wherever its panel was designed, the popup goes where the placement
// model puts a frame of its size for the main window as it is now: kept on
// the screen, never shrunk. The model's own table has the arithmetic; here
// the popup has to ask it with its real inputs and apply its answer.
void tst_TPopupForm::keptOnScreen_data()
{
    QTest::addColumn<QRect>("panel");

    QTest::newRow("on the screen") << QRect(600, 152, 153, 121);
    QTest::newRow("past the right edge") << QRect(900, 152, 153, 121);
    QTest::newRow("left of the screen") << QRect(-100, 152, 153, 121);
    QTest::newRow("past the bottom") << QRect(600, 600, 153, 121);
    QTest::newRow("above the screen") << QRect(600, -100, 153, 121);
    QTest::newRow("wider than the screen") << QRect(600, 152, 1100, 121);
    QTest::newRow("higher than the screen") << QRect(600, 152, 153, 800);
}

void tst_TPopupForm::keptOnScreen()
{
    QFETCH(QRect, panel);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", panel));
    QVERIFY(fixture.ShowAndPrepare());

    highlight->ShowPopup();
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    const QSize outer = Outer(popup, QSize(panel.width(), panel.height() + 58 + 51));
    const QSize unshrunk(std::max(194, outer.width()), outer.height());
    const WindowPlacement::BoardPlace board{ fixture.Board->geometry(),
                                             QPoint(fixture.Board->OriginLeft(), fixture.Board->OriginTop()) };
    const QRect expected =
            WindowPlacement::PopupFrame(PlacementInputs::Of(&fixture)->State(),
                                        WindowPlacement::PopupDesignedPlace(board, panel.topLeft()), std::nullopt,
                                        unshrunk);
    QCOMPARE(popup->frameGeometry(), expected);
    // Whatever the model answers, it is on the screen.
    QVERIFY(popup->screen()->availableGeometry().contains(expected.topLeft()));
}

void tst_TPopupForm::statesAndTransitions()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121));
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    QAction *entry = Entry(fixture, "&Settings", 0);

    // Hovering, then left to somewhere else: closed.
    PointInto(highlight);
    QPointer<TPopupForm> popup = highlight->Popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(!highlight->Pinned());
    QVERIFY(!popup->CloseOnLeave());
    QVERIFY(!entry->isChecked());
    PointAt(NeutralPoint());
    QVERIFY(!popup->isVisible());
    QVERIFY(!highlight->Lit());

    // Hovering, then into the popup: entered, and it survives moves between
    // its own controls.
    PointInto(highlight);
    QVERIFY(popup->isVisible());
    PointInto(popup->StatusMemo());
    QVERIFY(highlight->Pinned());
    QVERIFY(popup->CloseOnLeave());
    QVERIFY(entry->isChecked());
    LeaveTo(popup->StatusMemo(), popup->DoneButton()->mapToGlobal(QPoint(5, 5)));
    LeaveTo(popup->DoneButton(), panel->mapToGlobal(QPoint(5, 5)));
    LeaveTo(panel, popup->mapToGlobal(QPoint(2, 2)));
    QVERIFY(popup->isVisible());

    // Out of the popup: closed, hidden and not destroyed.
    LeaveTo(popup, NeutralPoint());
    QVERIFY(popup);
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->CloseOnLeave());
    QVERIFY(!entry->isChecked());
    QVERIFY(!highlight->Lit());

    // Shown again it starts unpinned; a click pins it, and then the
    // pointer's movements leave it open.
    PointInto(highlight);
    QVERIFY(popup->isVisible());
    QVERIFY(!highlight->Pinned());
    QTest::mouseClick(highlight, Qt::LeftButton);
    QVERIFY(highlight->Pinned());
    QVERIFY(!popup->CloseOnLeave());
    QVERIFY(entry->isChecked());
    PointInto(popup);
    LeaveTo(popup, NeutralPoint());
    PointInto(highlight);
    PointAt(NeutralPoint());
    QVERIFY(popup->isVisible());

    popup->DoneButton()->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(!entry->isChecked());
    QVERIFY(!highlight->Lit());
    QCOMPARE(highlight->Popup(), popup.data());
}

void tst_TPopupForm::pointerLeavesTheCircle_data()
{
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("entered");

    // From the corners of the popup's outer rectangle, (594, 175) 194 x 230
    // without a frame. With one, the top left corner is on the frame.
    QTest::newRow("top left corner") << "top left" << QPoint(0, 0) << true;
    QTest::newRow("last column and row") << "bottom right" << QPoint(0, 0) << true;
    QTest::newRow("right of it") << "bottom right" << QPoint(1, -200) << false;
    QTest::newRow("below it") << "bottom right" << QPoint(-187, 1) << false;
    QTest::newRow("left of it") << "top left" << QPoint(-1, 25) << false;
}

void tst_TPopupForm::pointerLeavesTheCircle()
{
    QFETCH(QString, corner);
    QFETCH(QPoint, offset);
    QFETCH(bool, entered);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    QVERIFY(highlight->Popup());
    const QRect outer = highlight->Popup()->frameGeometry();
    const QMargins frame = highlight->Popup()->windowHandle()->frameMargins();
    QCOMPARE(outer, QRect(594, 175, 194, 230 + frame.top() + frame.bottom()));

    const QPoint pointer = FromCorner(outer, corner, offset);
    const PointerPosition::ScopedSource pointerSource([pointer] { return pointer; });
    highlight->HandleMouseLeave(false);
    QCOMPARE(highlight->Popup()->isVisible(), entered);
    QCOMPARE(highlight->Pinned(), entered);
    QCOMPARE(highlight->Popup()->CloseOnLeave(), entered);
    QCOMPARE(highlight->Lit(), entered);
}

void tst_TPopupForm::pointerLeavesThePopup_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("open");

    QTest::newRow("entered, onto the caption") << false << "top left" << QPoint(6, 1) << true;
    QTest::newRow("entered, last column") << false << "bottom right" << QPoint(0, -104) << true;
    QTest::newRow("entered, right of it") << false << "bottom right" << QPoint(1, -104) << false;
    QTest::newRow("entered, below it") << false << "bottom right" << QPoint(-87, 1) << false;
    QTest::newRow("pinned, far away") << true << "top left" << QPoint(406, -165) << true;
}

void tst_TPopupForm::pointerLeavesThePopup()
{
    QFETCH(bool, clicked);
    QFETCH(QString, corner);
    QFETCH(QPoint, offset);
    QFETCH(bool, open);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    if (clicked)
        QTest::mouseClick(highlight, Qt::LeftButton);
    PointInto(popup);
    QCOMPARE(popup->CloseOnLeave(), !clicked);

    const QPoint pointer = FromCorner(popup->frameGeometry(), corner, offset);
    const PointerPosition::ScopedSource pointerSource([pointer] { return pointer; });
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(popup, &leave);
    QCOMPARE(popup->isVisible(), open);
    QCOMPARE(highlight->Lit(), open);
}

void tst_TPopupForm::activationReachesTheLinkedSet()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 300, 242, 9));
    QList<QPair<QString, QObject *>> calls;
    connect(panel, &TRadioPanel::activated, this,
            [&calls](QObject *sender) { calls.append({ "activate", sender }); });
    connect(panel, &TRadioPanel::deactivated, this,
            [&calls](QObject *sender) { calls.append({ "deactivate", sender }); });
    H *first = fixture.Add("&Digital", H::htOptions, QRect(20, 200, 65, 65), panel);
    H *other = fixture.Add("LED Light", H::htOptions, QRect(120, 100, 45, 45));
    H *second = fixture.Add("&Digital", H::htOptions, QRect(120, 200, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    PointInto(second);
    TPopupForm *popup = second->Popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isActiveWindow());
    QTRY_VERIFY(first->PopupActive());
    QVERIFY(second->PopupActive());
    QVERIFY(!other->PopupActive());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first(), qMakePair(QString("activate"), static_cast<QObject *>(popup)));

    fixture.activateWindow();
    QTRY_VERIFY(!first->PopupActive());
    QVERIFY(!second->PopupActive());
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last(), qMakePair(QString("deactivate"), static_cast<QObject *>(popup)));
}

void tst_TPopupForm::formsSearchGoesByCaptionAndTag_data()
{
    QTest::addColumn<H::THighlightType>("type");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<bool>("created");

    QTest::newRow("caption and tag") << H::htSettings << QVariant(1) << false;
    QTest::newRow("another tag") << H::htSettings << QVariant(2) << true;
    QTest::newRow("no tag counts as 0") << H::htOptions << QVariant() << false;
}

void tst_TPopupForm::formsSearchGoesByCaptionAndTag()
{
    QFETCH(H::THighlightType, type);
    QFETCH(QVariant, tag);
    QFETCH(bool, created);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, type, QRect(20, 20, 65, 65));
    QVERIFY(fixture.ShowAndPrepare());
    QWidget stranger;
    stranger.setWindowTitle("Pull-Up Configuration");
    if (tag.isValid())
        stranger.setProperty("Tag", tag);

    PointInto(highlight);
    QVERIFY(highlight->Lit());
    QCOMPARE(bool(highlight->Popup()), created);
}

// Closed from the keyboard while the pointer stays on the circle, then the
// circle is clicked.
void tst_TPopupForm::pinningAHiddenPopupShowsIt()
{
    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65));
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    popup->close();
    QVERIFY(!popup->isVisible());

    QTest::mouseClick(highlight, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QVERIFY(highlight->Pinned());
    QVERIFY(Entry(fixture, "&Settings", 0)->isChecked());
    QTRY_VERIFY(popup->isActiveWindow());
    QTRY_VERIFY(highlight->PopupActive());
}

void tst_TPopupForm::tabOrder()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121));
    for (const char *name : { "Check1", "Check2" }) {
        auto *box = new QCheckBox(QLatin1String(name), panel);
        box->setObjectName(QLatin1String(name));
    }
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isActiveWindow());

    panel->findChild<QCheckBox *>("Check1")->setFocus();
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({ "Check1", "Check2", "PreviousButton", "NextButton", "DoneButton",
                                  "StatusMemo", "Check1" }));
}

void tst_TPopupForm::focusShown_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    QTest::newRow("panel, light palette") << "Panel" << false;
    QTest::newRow("panel, dark palette") << "Panel" << true;
    QTest::newRow("text box, light palette") << "StatusMemo" << false;
    QTest::newRow("text box, dark palette") << "StatusMemo" << true;
}

// Neither the panel, which has the focus as the popup opens, nor the text
// box at the end of the Tab chain shows the focus of itself; the frame that
// does must stand out against them in either palette. Opened by pointing,
// the popup shows it only once the keyboard is used there: an arrow key on
// the panel, Tab onto the text box.
void tst_TPopupForm::focusShown()
{
    QFETCH(QString, control);
    QFETCH(bool, dark);
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    if (dark) {
        QPalette palette = light;
        for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
            palette.setColor(role, QColor(0x2A, 0x2A, 0x2E));
        for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            palette.setColor(role, QColor(0xEE, 0xEE, 0xEE));
        palette.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
        QApplication::setPalette(palette);
    }

    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121));
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isActiveWindow());

    QWidget *focused = popup->findChild<QWidget *>(control);
    QVERIFY(focused);
    // The middle of the left edge: neither a corner the style rounds nor a
    // child of the panel.
    const QPoint edge = focused->geometry().topLeft() + QPoint(0, focused->height() / 2);
    const QColor mark = popup->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor behind = focused->palette().color(focused->backgroundRole());
    QVERIFY(qAbs(mark.lightness() - behind.lightness()) > 40 || qAbs(mark.hue() - behind.hue()) > 40);

    if (focused == panel) {
        QTRY_VERIFY(panel->hasFocus());
        QVERIFY(popup->grab().toImage().pixelColor(edge) != mark);
        QTest::keyClick(panel, Qt::Key_Down);
    } else {
        popup->DoneButton()->setFocus();
        QTRY_VERIFY(popup->DoneButton()->hasFocus());
        QVERIFY(popup->grab().toImage().pixelColor(edge) != mark);
        QTest::keyClick(popup->DoneButton(), Qt::Key_Tab);
    }
    QTRY_VERIFY(focused->hasFocus());
    QCOMPARE(popup->grab().toImage().pixelColor(edge), mark);

    popup->findChild<QPushButton *>("PreviousButton")->setFocus();
    QTRY_VERIFY(!focused->hasFocus());
    QVERIFY(popup->grab().toImage().pixelColor(edge) != mark);
}

void tst_TPopupForm::focusCuesFollowTheOpening_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("cues");

    QTest::newRow("pointing at its circle") << "pointing" << false;
    QTest::newRow("its menu entry clicked") << "menu click" << false;
    QTest::newRow("its menu entry chosen with Return") << "menu Return" << true;
    QTest::newRow("Next of another popup clicked") << "Next click" << false;
    QTest::newRow("Next of another popup pressed with Space") << "Next Space" << true;
}

// A popup opened from the keyboard marks its focus at once; one opened by
// pointing marks none until an arrow key is pressed in it. Opened again by
// pointing, it starts without the mark again.
void tst_TPopupForm::focusCuesFollowTheOpening()
{
    QFETCH(QString, opening);
    QFETCH(bool, cues);

    BoardFixture fixture;
    TRadioPanel *pullPanel = fixture.AddPanel("PullPanel", QRect(600, 152, 153, 121));
    H *pull = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65), pullPanel);
    H *power = fixture.Add(QStringLiteral("&External Power"), H::htSettings, QRect(300, 500, 65, 65),
                           fixture.AddPanel("PowerPanel", QRect(300, 300, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());

    QMenu *menu = fixture.TopMenu("&Settings");
    QVERIFY(menu);
    const auto entryOf = [menu](const H *highlight) -> QAction * {
        for (QAction *action : menu->actions()) {
            if (action->text() == highlight->Title())
                return action;
        }
        return nullptr;
    };
    QAction *entry = entryOf(pull);
    QVERIFY(entry);
    if (opening == "pointing") {
        PointInto(pull);
    } else if (opening.startsWith("menu")) {
        menu->popup(QPoint(900, 300));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(entry);
        if (opening == "menu Return")
            QTest::keyClick(menu, Qt::Key_Return);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    } else {
        // Opened from its entry, so that no pointer rests on its circle to
        // open it again as it closes.
        QVERIFY(entryOf(power));
        entryOf(power)->trigger();
        QVERIFY(power->Popup());
        QTRY_VERIFY(power->Popup()->isActiveWindow());
        if (opening == "Next Space")
            QTest::keyClick(power->Popup()->NextButton(), Qt::Key_Space);
        else
            QTest::mouseClick(power->Popup()->NextButton(), Qt::LeftButton);
    }
    TPopupForm *popup = pull->Popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QTRY_VERIFY(popup->isActiveWindow());
    QTRY_VERIFY(pullPanel->hasFocus());
    auto *mark = popup->findChild<QWidget *>("PullPanelFocusMark");
    QVERIFY(mark);
    QCOMPARE(popup->testAttribute(Qt::WA_KeyboardFocusChange), cues);
    QCOMPARE(mark->isVisible(), cues);

    QTest::keyClick(pullPanel, Qt::Key_Down);
    QVERIFY(mark->isVisible());

    QTest::mouseClick(popup->DoneButton(), Qt::LeftButton);
    QTRY_VERIFY(!popup->isVisible());
    PointAt(NeutralPoint());
    PointInto(pull);
    QTRY_VERIFY(popup->isActiveWindow());
    QVERIFY(!popup->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(!mark->isVisible());
    PointAt(NeutralPoint());
    QTRY_VERIFY(!popup->isVisible());
}

void tst_TPopupForm::leftThroughTheFrame_data()
{
    QTest::addColumn<bool>("fromTheCircle");

    QTest::newRow("from the client area onto the frame") << false;
    QTest::newRow("from the circle onto the frame") << true;
}

// The platform tells the client area once that the pointer has gone onto
// the frame, and nothing when it goes on off the frame; the popup still
// closes then.
void tst_TPopupForm::leftThroughTheFrame()
{
    QFETCH(bool, fromTheCircle);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    if (popup->windowHandle()->frameMargins().isNull())
        QSKIP("The platform draws no frame");
    QAction *entry = Entry(fixture, "&Settings", 0);

    const QPoint onTheFrame = OnTheFrame(popup);
    QVERIFY(!popup->geometry().contains(onTheFrame));
    QPoint pointer = onTheFrame;
    const PointerPosition::ScopedSource pointerSource([&pointer] { return pointer; });
    if (fromTheCircle) {
        PointAt(onTheFrame);
    } else {
        PointInto(popup->StatusMemo());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(popup, &leave);
    }
    QVERIFY(popup->isVisible());
    QVERIFY(highlight->Pinned());
    QVERIFY(popup->CloseOnLeave());
    QVERIFY(entry->isChecked());

    pointer = onTheFrame - QPoint(1, 1);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!entry->isChecked());
    QVERIFY(!highlight->Lit());
}

// Shown again, a popup comes back where the user dragged it, kept on the
// screen; a move the user did not make (the manager's, while it maps,
// frames or unmaps the window) is forgotten. The last move of a drag may
// come after the button has been let go.
void tst_TPopupForm::shownAgainWhereItWasLeft_data()
{
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QList<bool>>("buttonHeld");
    QTest::addColumn<bool>("pointerOnFrame");
    QTest::addColumn<QList<QPoint>>("movesWhileHidden");
    QTest::addColumn<Qt::Corner>("corner");
    QTest::addColumn<QPoint>("shownAgainAt");

    const QPoint designed(594, 175);
    const auto row = [](const char *tag, QList<QPoint> moves, QList<bool> held, bool onFrame,
                        QList<QPoint> whileHidden, Qt::Corner corner, QPoint at) {
        QTest::newRow(tag) << moves << held << onFrame << whileHidden << corner << at;
    };
    row("dragged", { { 300, 200 } }, { true }, false, {}, Qt::TopLeftCorner, { 300, 200 });
    row("moved by the manager", { { 0, 0 } }, { false }, false, {}, Qt::TopLeftCorner, designed);
    row("dragged, last move after the release", { { 300, 200 }, { 310, 205 } }, { true, false }, false, {},
        Qt::TopLeftCorner, { 310, 205 });
    // A manager may tell the window where it went only at the end of the
    // drag, when the pointer is on its title bar and no button is held.
    row("dragged, told only at the end", { { 300, 200 } }, { false }, true, {}, Qt::TopLeftCorner, { 300, 200 });
    row("moved by the manager while hidden", {}, {}, false, { { 0, 0 } }, Qt::TopLeftCorner, designed);
    row("dragged, then moved by the manager while hidden", { { 300, 200 } }, { true }, false, { { 0, 0 } },
        Qt::TopLeftCorner, { 300, 200 });
    row("dragged mostly off the screen", { { 1000, 740 } }, { true }, false, {}, Qt::BottomRightCorner,
        { 1023, 767 });
    row("dragged off its left and top", { { -150, -100 } }, { true }, false, {}, Qt::TopLeftCorner, { 0, 0 });
}

void tst_TPopupForm::shownAgainWhereItWasLeft()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QList<bool>, buttonHeld);
    QFETCH(bool, pointerOnFrame);
    QFETCH(QList<QPoint>, movesWhileHidden);
    QFETCH(Qt::Corner, corner);
    QFETCH(QPoint, shownAgainAt);

    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    const QMargins margins = popup->windowHandle()->frameMargins();
    if (pointerOnFrame && margins.top() == 0)
        QSKIP("The platform draws no frame");
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const PointerButtons::ScopedHeld held(buttonHeld.at(i));
        const QPoint onTitleBar = moves.at(i) + QPoint(margins.left() + 10, margins.top() / 2);
        const PointerPosition::ScopedSource pointer(
                [&] { return pointerOnFrame ? onTitleBar : NeutralPoint(); });
        popup->move(moves.at(i));
        QTRY_COMPARE(popup->frameGeometry().topLeft(), moves.at(i));
    }

    popup->DoneButton()->click();
    for (const QPoint &move : movesWhileHidden)
        popup->move(move);
    PointAt(NeutralPoint());
    PointInto(highlight);
    QVERIFY(popup->isVisible());
    const QRect frame = popup->frameGeometry();
    QCOMPARE(corner == Qt::TopLeftCorner ? frame.topLeft() : frame.bottomRight(), shownAgainAt);
}

// The designed place is in the main window's client coordinates on the
// monitor that holds it; on a second monitor it moves with the monitor,
// and is kept on that monitor. Needs two screens side by side.
void tst_TPopupForm::placedOnTheMainWindowsMonitor()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("Needs a second screen");
    const QRect second = screens.at(1)->geometry();

    BoardFixture fixture;
    H *pull = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                          fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    H *right = fixture.Add(QStringLiteral("Right"), H::htSettings, QRect(100, 20, 65, 65),
                           fixture.AddPanel("RightPanel", QRect(1200, 152, 153, 121)));
    fixture.windowHandle()->setScreen(screens.at(1));
    fixture.move(second.topLeft());
    QVERIFY(fixture.ShowAndPrepare());
    QCOMPARE(fixture.screen(), screens.at(1));

    pull->ShowPopup();
    QCOMPARE(pull->Popup()->frameGeometry().topLeft(), second.topLeft() + QPoint(594, 175));
    QCOMPARE(pull->Popup()->screen(), screens.at(1));
    right->ShowPopup();
    QCOMPARE(right->Popup()->frameGeometry().topRight().x(), second.right());
}

// The board image stands where it stood before the window was enlarged: it
// has not centred itself again yet, and the popup goes where it is going to
// be.
void tst_TPopupForm::placedFromWhereTheBoardIsGoing()
{
    BoardFixture fixture;
    H *highlight = fixture.Add(PullTitle, H::htSettings, QRect(20, 20, 65, 65),
                               fixture.AddPanel("Panel", QRect(600, 152, 153, 121)));
    QVERIFY(fixture.ShowAndPrepare());
    QCOMPARE(fixture.Board->pos(), QPoint(136, 25));

    fixture.setGeometry(fixture.geometry().adjusted(0, 0, 127, 0));
    fixture.Board->move(136, 25);
    highlight->ShowPopup();
    // The board goes to ((1000 - 600) / 2, 25): 64 pixels to the right.
    QVERIFY(highlight->Popup());
    QCOMPARE(highlight->Popup()->frameGeometry().topLeft(), QPoint(594 + 64, 175));
}

QTEST_MAIN(tst_TPopupForm)
#include "tst_tpopupform.moc"
