// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardfixture.h"

#include <QRadioButton>
#include <QtTest>

using H = TBoardHighlight;

// Each test slot builds its own widgets and fixture, and Qt Test calls init before every one of
// them.
class tst_TRadioPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newPanel();
    void linesAreCopied();
    void radioButtonsOfOnePanelAreOneGroup();
    void finalAnchorsTakeEffectInThePopup();
    void movedOnceIntoTheFirstPopup();
};

void tst_TRadioPanel::init()
{
    // Runs ahead of each case so that no test depends on the pointer or highlight state a previous
    // case left behind.
    StartAtRest();
}

void tst_TRadioPanel::newPanel()
{
    QWidget window;
    window.resize(300, 200);
    auto *panel = new TRadioPanel(&window);
    panel->setObjectName("PullPanel");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window is already shown, so a child created in it would normally be visible too; this
    // check shows the panel starts hidden on its own.
    QVERIFY(!panel->isVisible());
    // Default geometry is 194 x 100 with a 58-pixel memo height, and anchors start as left and top
    // both in the panel and in AnchorRules.
    QCOMPARE(panel->size(), QSize(194, 100));
    QCOMPARE(panel->MemoHeight(), 58);
    QCOMPARE(panel->FinalAnchors(), akLeft | akTop);
    QCOMPARE(AnchorRules::Get(panel), akLeft | akTop);
    QVERIFY(!panel->InPopup());
    QVERIFY(!panel->RadioEnabled());
    QVERIFY(panel->Lines().isEmpty());

    // The panel's window colour equals its button colour, and the two extreme pixels (0, 0) and
    // (193, 99) of the 194 x 100 grab both show that face colour.
    const QColor face = panel->palette().color(QPalette::Button);
    QCOMPARE(panel->palette().color(QPalette::Window), face);
    const QImage painted = panel->grab().toImage();
    QCOMPARE(painted.pixelColor(0, 0), face);
    QCOMPARE(painted.pixelColor(193, 99), face);
}

// Appending "third" to the source after SetLines leaves the panel with two lines, so SetLines
// keeps its own copy; appending through Lines() grows it to three, so Lines() hands back the
// stored list itself.
void tst_TRadioPanel::linesAreCopied()
{
    TRadioPanel panel;
    QStringList source{ "first", "second" };
    panel.SetLines(source);
    source << "third";
    QCOMPARE(panel.Lines(), QStringList({ "first", "second" }));
    panel.Lines() << "in place";
    QCOMPARE(panel.Lines().size(), 3);
}

// Radio buttons are exclusive per parent widget, so each panel forms its own group: clicking a2
// clears a1 but leaves b1 checked in the other panel.
void tst_TRadioPanel::radioButtonsOfOnePanelAreOneGroup()
{
    QWidget window;
    TRadioPanel first(&window);
    TRadioPanel second(&window);
    QRadioButton a1(&first), a2(&first), b1(&second), b2(&second);
    a1.setChecked(true);
    b1.setChecked(true);

    a2.click();
    QVERIFY(a2.isChecked());
    QVERIFY(!a1.isChecked());
    QVERIFY(b1.isChecked());
    QVERIFY(!b2.isChecked());
}

// SetFinalAnchors only stores the wish while the panel sits on the board; AnchorRules stays left
// and top until the panel is inside the popup.
void tst_TRadioPanel::finalAnchorsTakeEffectInThePopup()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 242, 121));
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(20, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    panel->SetFinalAnchors(akLeft | akTop | akRight);
    QCOMPARE(AnchorRules::Get(panel), akLeft | akTop);

    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(panel->InPopup());
    // Inside the popup the stored anchors now apply, so widening the popup by 30 stretches the
    // 242-wide panel to 272.
    QCOMPARE(AnchorRules::Get(panel), akLeft | akTop | akRight);
    popup->resize(popup->width() + 30, popup->height());
    QCOMPARE(panel->width(), 272);

    // Going back to left and top takes effect at once while in the popup, so a further 30 of
    // widening leaves the width at 272.
    panel->SetFinalAnchors(akLeft | akTop);
    QCOMPARE(AnchorRules::Get(panel), akLeft | akTop);
    popup->resize(popup->width() + 30, popup->height());
    QCOMPARE(panel->width(), 272);
}

// Two highlights share one panel; the first one pointed into takes it, and it stays in that popup.
void tst_TRadioPanel::movedOnceIntoTheFirstPopup()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 300, 242, 9), { "Connector text" });
    H *first = fixture.Add("&Digital", H::htOptions, QRect(20, 200, 65, 65), panel);
    H *second = fixture.Add("&Digital", H::htOptions, QRect(120, 200, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    PointInto(second);
    TPopupForm *popup = second->Popup();
    QCOMPARE(panel->parentWidget(), popup);
    // The panel is reparented into the second highlight's popup and placed at its top-left corner.
    QCOMPARE(panel->pos(), QPoint(0, 0));
    panel->Lines() << "added later";
    PointAt(NeutralPoint());

    PointInto(first);
    QVERIFY(!first->Popup());
    QCOMPARE(panel->parentWidget(), popup);
    QVERIFY(panel->isVisible());
    // The first highlight gets no popup of its own; the panel stays in the earlier popup and
    // remains visible there. The status memo still shows only the original line, not the one
    // appended after the move.
    QCOMPARE(popup->StatusMemo()->toPlainText(), "Connector text");
}

QTEST_MAIN(tst_TRadioPanel)
#include "tst_tradiopanel.moc"
