// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tradiopanel.h"
#include "pendingpaint.h"
#include "tthreejumper.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

// Derives from the radio panel under another name, which the jumper must
// not take for a radio panel.
class TDerivedRadioPanel : public TRadioPanel
{
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

namespace {

using J = TThreeJumper;

// Counts the paint events a watched widget receives, so tests can tell whether a setter scheduled
// a repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false lets every event, paints included, still reach the widget, so counting never
    // changes what is drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// grab renders the widget through its own paint code. Converting to RGB32 makes every pixel
// opaque, so pixel() can be compared directly with the qRgb values from NamedColour.
QImage Drawing(TThreeJumper &jumper)
{
    return jumper.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour expected behind the drawing whenever the jumper does not take its parent's colour.
QRgb ButtonFace()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button).rgb();
}

// Maps the colour names in the data tables to RGB values; base, cap and pin match the defaults
// checked in defaults(). An unknown name stops the test run through qFatal.
QRgb NamedColour(const QString &name)
{
    if (name == "background")
        return ButtonFace();
    if (name == "black")
        return qRgb(0, 0, 0);
    if (name == "base")
        return qRgb(128, 128, 128);
    if (name == "cap")
        return qRgb(128, 0, 0);
    if (name == "pin")
        return qRgb(255, 255, 0);
    qFatal("unknown colour %s", qPrintable(name));
}

// Where pixel (x, y) of the unturned W x H drawing lands on screen.
QPoint Turned(J::TOrientationType orientation, int x, int y, int W, int H)
{
    // For the 43 x 18 drawing, (0, 0) lands at (42, 17) when turned down, at (0, 42) when turned
    // left and at (17, 0) when turned right. The turned image is 18 x 43 in the last two cases.
    switch (orientation) {
    case J::otUp:
        return {x, y};
    case J::otDown:
        return {W - 1 - x, H - 1 - y};
    case J::otLeft:
        return {y, W - 1 - x};
    case J::otRight:
        return {H - 1 - y, x};
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// Length of the run of `colour` through (x, y) along one axis.
int RunLength(const QImage &image, QPoint at, QPoint step, QRgb colour)
{
    // A start point that is off the image, or not of the colour, gives 0. Otherwise the run is
    // counted outwards in both directions from the start, so a 6-pixel pin row 18..23 measured
    // from 21 gives 6.
    if (!image.rect().contains(at) || image.pixel(at) != colour)
        return 0;
    int length = 1;
    for (QPoint p = at + step; image.rect().contains(p) && image.pixel(p) == colour; p += step)
        ++length;
    for (QPoint p = at - step; image.rect().contains(p) && image.pixel(p) == colour; p -= step)
        ++length;
    return length;
}

} // namespace

// Checks the jumper's default properties, its exact pixels, its rotation, its pin size, its
// background, its click behaviour and its repaint discipline.
class tst_TThreeJumper : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void workedExample_data();
    void workedExample();
    void turns_data();
    void turns();
    void pinRadius_data();
    void pinRadius();
    void drawingIgnoresEnabled();
    void background_data();
    void background();
    void clickCycle_data();
    void clickCycle();
    void pointerSequences_data();
    void pointerSequences();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void allowOpenOff_data();
    void allowOpenOff();
    void orientationSwap_data();
    void orientationSwap();
};

// Reads everything through the meta-object property system, so these property names and enum types
// must be the ones the jumper declares.
void tst_TThreeJumper::defaults()
{
    J jumper;
    QCOMPARE(jumper.metaObject()->className(), "TThreeJumper");
    QCOMPARE(jumper.size(), QSize(43, 18));
    QCOMPARE(jumper.property("JumperState").value<J::TJumperState>(), J::jsOpen);
    QCOMPARE(jumper.property("Orientation").value<J::TOrientationType>(), J::otUp);
    QCOMPARE(jumper.property("BorderStyle").value<J::TBorderStyle>(), J::bsSingle);
    QCOMPARE(jumper.property("AllowOpen").toBool(), true);
    QCOMPARE(jumper.property("BaseColor").value<QColor>(), QColor(128, 128, 128));
    QCOMPARE(jumper.property("PinColor").value<QColor>(), QColor(255, 255, 0));
    QCOMPARE(jumper.property("JumperColor").value<QColor>(), QColor(128, 0, 0));
}

// Pixel map of the 43 x 18 drawing. The base is a rounded rectangle from (1, 1) to (41, 16) with a
// black outline and background at its corners. The pins span x 7..12, 18..23 and 30..35, and the
// first pin spans y 6..11. A left cap covers x 0..26 and a right cap covers x 15..42, each over
// the full height. Pins under a cap are drawn on top of it, and bsNone drops only the base
// outline.
void tst_TThreeJumper::workedExample_data()
{
    QTest::addColumn<J::TJumperState>("state");
    QTest::addColumn<J::TBorderStyle>("border");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("colour");

    // Rows are kept in one table so each point and its expected colour read together; the name
    // becomes the row tag.
    struct Row { const char *name; J::TJumperState state; J::TBorderStyle border; QPoint point; const char *colour; };
    const Row rows[] = {
        {"open: corner of control", J::jsOpen, J::bsSingle, {0, 0}, "background"},
        {"open: far corner of control", J::jsOpen, J::bsSingle, {42, 17}, "background"},
        {"open: base top-left corner rounded", J::jsOpen, J::bsSingle, {1, 1}, "background"},
        {"open: base top-right corner rounded", J::jsOpen, J::bsSingle, {41, 1}, "background"},
        {"open: base bottom-left corner rounded", J::jsOpen, J::bsSingle, {1, 16}, "background"},
        {"open: base bottom-right corner rounded", J::jsOpen, J::bsSingle, {41, 16}, "background"},
        {"open: above base", J::jsOpen, J::bsSingle, {21, 0}, "background"},
        {"open: below base", J::jsOpen, J::bsSingle, {21, 17}, "background"},
        {"open: left of base", J::jsOpen, J::bsSingle, {0, 9}, "background"},
        {"open: right of base", J::jsOpen, J::bsSingle, {42, 9}, "background"},
        {"open: base top edge", J::jsOpen, J::bsSingle, {21, 1}, "black"},
        {"open: base bottom edge", J::jsOpen, J::bsSingle, {21, 16}, "black"},
        {"open: base left edge", J::jsOpen, J::bsSingle, {1, 9}, "black"},
        {"open: base right edge", J::jsOpen, J::bsSingle, {41, 9}, "black"},
        {"open: base inside top", J::jsOpen, J::bsSingle, {21, 2}, "base"},
        {"open: base inside left", J::jsOpen, J::bsSingle, {2, 9}, "base"},
        {"open: base inside right", J::jsOpen, J::bsSingle, {40, 9}, "base"},
        {"open: base between pins", J::jsOpen, J::bsSingle, {15, 9}, "base"},
        {"open: first pin centre", J::jsOpen, J::bsSingle, {10, 9}, "pin"},
        {"open: middle pin centre", J::jsOpen, J::bsSingle, {21, 9}, "pin"},
        {"open: last pin centre", J::jsOpen, J::bsSingle, {33, 9}, "pin"},
        {"open: first pin left end", J::jsOpen, J::bsSingle, {7, 9}, "pin"},
        {"open: first pin right end", J::jsOpen, J::bsSingle, {12, 9}, "pin"},
        {"open: first pin top end", J::jsOpen, J::bsSingle, {10, 6}, "pin"},
        {"open: first pin bottom end", J::jsOpen, J::bsSingle, {10, 11}, "pin"},
        {"open: left of first pin", J::jsOpen, J::bsSingle, {6, 9}, "base"},
        {"open: right of first pin", J::jsOpen, J::bsSingle, {13, 9}, "base"},
        {"open: above first pin", J::jsOpen, J::bsSingle, {10, 5}, "base"},
        {"open: below first pin", J::jsOpen, J::bsSingle, {10, 12}, "base"},
        {"open: last pin left end", J::jsOpen, J::bsSingle, {30, 9}, "pin"},
        {"open: last pin right end", J::jsOpen, J::bsSingle, {35, 9}, "pin"},
        {"open: left of last pin", J::jsOpen, J::bsSingle, {29, 9}, "base"},
        {"open: right of last pin", J::jsOpen, J::bsSingle, {36, 9}, "base"},
        {"left: cap top-left corner", J::jsLeft, J::bsSingle, {0, 0}, "black"},
        {"left: cap bottom-left corner", J::jsLeft, J::bsSingle, {0, 17}, "black"},
        {"left: cap top-right corner", J::jsLeft, J::bsSingle, {26, 0}, "black"},
        {"left: cap bottom-right corner", J::jsLeft, J::bsSingle, {26, 17}, "black"},
        {"left: cap right edge", J::jsLeft, J::bsSingle, {26, 9}, "black"},
        {"left: right of cap is base", J::jsLeft, J::bsSingle, {27, 9}, "base"},
        {"left: right of cap base edge", J::jsLeft, J::bsSingle, {27, 1}, "black"},
        {"left: right of cap above base", J::jsLeft, J::bsSingle, {27, 0}, "background"},
        {"left: cap covers base corner", J::jsLeft, J::bsSingle, {1, 1}, "cap"},
        {"left: cap between pins", J::jsLeft, J::bsSingle, {15, 9}, "cap"},
        {"left: cap inside right", J::jsLeft, J::bsSingle, {25, 3}, "cap"},
        {"left: right of middle pin", J::jsLeft, J::bsSingle, {24, 9}, "cap"},
        {"left: first pin over cap", J::jsLeft, J::bsSingle, {7, 9}, "pin"},
        {"left: first pin centre", J::jsLeft, J::bsSingle, {10, 9}, "pin"},
        {"left: middle pin over cap", J::jsLeft, J::bsSingle, {21, 9}, "pin"},
        {"left: middle pin right end", J::jsLeft, J::bsSingle, {23, 9}, "pin"},
        {"left: last pin on base", J::jsLeft, J::bsSingle, {33, 9}, "pin"},
        {"right: cap left edge", J::jsRight, J::bsSingle, {15, 9}, "black"},
        {"right: cap top-left corner", J::jsRight, J::bsSingle, {15, 0}, "black"},
        {"right: cap bottom-left corner", J::jsRight, J::bsSingle, {15, 17}, "black"},
        {"right: cap top-right corner", J::jsRight, J::bsSingle, {42, 0}, "black"},
        {"right: cap bottom-right corner", J::jsRight, J::bsSingle, {42, 17}, "black"},
        {"right: cap right edge", J::jsRight, J::bsSingle, {42, 9}, "black"},
        {"right: left of cap is base", J::jsRight, J::bsSingle, {14, 9}, "base"},
        {"right: left of cap above base", J::jsRight, J::bsSingle, {14, 0}, "background"},
        {"right: cap inside left", J::jsRight, J::bsSingle, {16, 9}, "cap"},
        {"right: cap covers base corner", J::jsRight, J::bsSingle, {41, 1}, "cap"},
        {"right: right of last pin", J::jsRight, J::bsSingle, {36, 9}, "cap"},
        {"right: middle pin left end over cap", J::jsRight, J::bsSingle, {18, 9}, "pin"},
        {"right: last pin right end over cap", J::jsRight, J::bsSingle, {35, 9}, "pin"},
        {"right: first pin on base", J::jsRight, J::bsSingle, {10, 9}, "pin"},
        {"right: right of first pin", J::jsRight, J::bsSingle, {13, 9}, "base"},
        {"no border: top edge", J::jsOpen, J::bsNone, {21, 1}, "base"},
        {"no border: left edge", J::jsOpen, J::bsNone, {1, 9}, "base"},
        {"no border: corner rounded", J::jsOpen, J::bsNone, {1, 1}, "background"},
        {"no border: cap keeps outline", J::jsLeft, J::bsNone, {26, 9}, "black"},
    };
    // The colour stays a name here and is resolved in the test itself, because ButtonFace depends
    // on the running palette.
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.state << row.border << row.point << QString(row.colour);
}

void tst_TThreeJumper::workedExample()
{
    QFETCH(J::TJumperState, state);
    QFETCH(J::TBorderStyle, border);
    QFETCH(QPoint, point);
    QFETCH(QString, colour);

    // A fresh jumper at the default 43 x 18 size, so the coordinates in the table apply.
    J jumper;
    jumper.SetJumperState(state);
    jumper.SetBorderStyle(border);
    const QImage drawing = Drawing(jumper);

    QCOMPARE(drawing.size(), QSize(43, 18));
    QCOMPARE(QColor(drawing.pixel(point)), QColor(NamedColour(colour)));
}

// The left cap makes the drawing asymmetric, so a mirror instead of a turn would fail. The last
// row repeats a vertical turn with the other cap.
void tst_TThreeJumper::turns_data()
{
    QTest::addColumn<J::TOrientationType>("orientation");
    QTest::addColumn<J::TJumperState>("state");

    QTest::newRow("up, left cap") << J::otUp << J::jsLeft;
    QTest::newRow("down, left cap") << J::otDown << J::jsLeft;
    QTest::newRow("left, left cap") << J::otLeft << J::jsLeft;
    QTest::newRow("right, left cap") << J::otRight << J::jsLeft;
    QTest::newRow("left, right cap") << J::otLeft << J::jsRight;
}

// Compares every pixel of an upright reference with where Turned says it must land in the rotated
// widget.
void tst_TThreeJumper::turns()
{
    QFETCH(J::TOrientationType, orientation);
    QFETCH(J::TJumperState, state);
    const int W = 43;
    const int H = 18;

    J upright;
    upright.SetJumperState(state);
    const QImage reference = Drawing(upright);

    const bool vertical = orientation == J::otLeft || orientation == J::otRight;
    J turned;
    // Set explicitly because an unpainted jumper does not swap its own size on SetOrientation, as
    // the last row of orientationSwap shows.
    turned.resize(vertical ? QSize(H, W) : QSize(W, H));
    turned.SetOrientation(orientation);
    turned.SetJumperState(state);
    const QImage drawing = Drawing(turned);

    QCOMPARE(drawing.size(), turned.size());
    // DrawBitmap stays in the unturned 43 x 18 layout whatever the orientation; only the screen
    // image is rotated.
    QCOMPARE(turned.DrawBitmap().size(), QSize(W, H));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const QPoint to = Turned(orientation, x, y, W, H);
            if (drawing.pixel(to) != reference.pixel(x, y))
                QFAIL(qPrintable(QString("pixel (%1, %2) did not land at (%3, %4)")
                                     .arg(x).arg(y).arg(to.x()).arg(to.y())));
        }
    }
}

// Expected pin radii for different sizes. The row names show halves going to the even neighbour:
// 2.5 becomes 2, 3.5 becomes 4 and 0.5 becomes 0. Very small sizes must not break drawing, and
// they give radius 0.
void tst_TThreeJumper::pinRadius_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<J::TOrientationType>("orientation");
    QTest::addColumn<int>("radius");

    QTest::newRow("43x18") << QSize(43, 18) << J::otUp << 3;
    QTest::newRow("H 12 rounds 2.5 down") << QSize(100, 12) << J::otUp << 2;
    QTest::newRow("H 16 rounds 3.5 up") << QSize(100, 16) << J::otUp << 4;
    QTest::newRow("H 4 rounds 0.5 down") << QSize(14, 4) << J::otUp << 0;
    QTest::newRow("W 14 gives P 3") << QSize(14, 18) << J::otUp << 1;
    QTest::newRow("W 13 gives P 2") << QSize(13, 18) << J::otUp << 0;
    QTest::newRow("W 2 gives P 0") << QSize(2, 18) << J::otUp << 0;
    QTest::newRow("W 1") << QSize(1, 18) << J::otUp << 0;
    QTest::newRow("H 1") << QSize(43, 1) << J::otUp << 0;
    QTest::newRow("1x1") << QSize(1, 1) << J::otUp << 0;
    // Before the first paint the widget keeps 43 x 18, but the unturned bitmap is drawn at 18 x
    // 43, and that narrower width gives radius 1.
    QTest::newRow("43x18 turned left before first paint") << QSize(43, 18) << J::otLeft << 1;
}

void tst_TThreeJumper::pinRadius()
{
    QFETCH(QSize, size);
    QFETCH(J::TOrientationType, orientation);
    QFETCH(int, radius);

    J jumper;
    jumper.resize(size);
    jumper.SetOrientation(orientation);
    const QImage drawing = Drawing(jumper);
    QCOMPARE(drawing.size(), size);

    const QImage &unturned = jumper.DrawBitmap();
    const bool vertical = orientation == J::otLeft || orientation == J::otRight;
    QCOMPARE(unturned.size(), vertical ? size.transposed() : size);

    const QRgb pin = NamedColour("pin");
    // The middle of the unturned bitmap falls inside the middle pin. For 43 x 18 that is (21, 9),
    // where the pin runs over x 18..23: 6 pixels, which is twice radius 3.
    const QPoint middle(unturned.width() / 2, unturned.height() / 2);
    QCOMPARE(RunLength(unturned, middle, {0, 1}, pin), 2 * radius);
    QCOMPARE(RunLength(unturned, middle, {1, 0}, pin), 2 * radius);
    // Radius 0 must leave no pin-coloured pixel anywhere, not merely an empty run at the middle.
    if (radius == 0) {
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                QVERIFY(drawing.pixel(x, y) != pin);
    }
}

// Both disabled colours are set to red, so a drawing that used the disabled colour group would
// differ from the enabled one.
void tst_TThreeJumper::drawingIgnoresEnabled()
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(200, 40, 40));
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 40, 40));
    parent.setPalette(palette);
    J enabled(&parent);
    J disabled(&parent);
    enabled.SetJumperState(J::jsLeft);
    disabled.SetJumperState(J::jsLeft);
    disabled.setEnabled(false);

    QCOMPARE(Drawing(disabled), Drawing(enabled));
}

// Only a parent whose exact class is TRadioPanel lends its colour; a subclass, a plain widget or
// no parent all give the button face.
void tst_TThreeJumper::background_data()
{
    QTest::addColumn<QString>("parentClass");
    QTest::addColumn<bool>("takesParentColour");

    QTest::newRow("radio panel") << "TRadioPanel" << true;
    QTest::newRow("derived from radio panel") << "TDerivedRadioPanel" << false;
    QTest::newRow("plain widget") << "QWidget" << false;
    QTest::newRow("no parent") << "" << false;
}

// The parent's window colour is set to green; pixel (0, 0) and the rounded base corner (1, 1) must
// both show the expected background.
void tst_TThreeJumper::background()
{
    QFETCH(QString, parentClass);
    QFETCH(bool, takesParentColour);

    std::unique_ptr<QWidget> parent;
    if (parentClass == "TRadioPanel")
        parent = std::make_unique<TRadioPanel>();
    else if (parentClass == "TDerivedRadioPanel")
        parent = std::make_unique<TDerivedRadioPanel>();
    else if (parentClass == "QWidget")
        parent = std::make_unique<QWidget>();
    const QColor panelColour(10, 200, 30);
    if (parent) {
        QPalette palette = parent->palette();
        palette.setColor(QPalette::Window, panelColour);
        parent->setPalette(palette);
    }

    auto *jumper = new J(parent.get());
    // With a parent, the parent owns and deletes the jumper. Without one, this pointer takes
    // ownership so the jumper is still freed.
    std::unique_ptr<J> orphan(parent ? nullptr : jumper);
    const QImage drawing = Drawing(*jumper);

    const QRgb expected = takesParentColour ? panelColour.rgb() : ButtonFace();
    QCOMPARE(QColor(drawing.pixel(0, 0)), QColor(expected));
    QCOMPARE(QColor(drawing.pixel(1, 1)), QColor(expected));
}

// With open allowed, each click steps open, then left, then right, then open again. Without it,
// clicks alternate between left and right.
void tst_TThreeJumper::clickCycle_data()
{
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<J::TJumperState>("start");
    QTest::addColumn<QList<J::TJumperState>>("expected");

    QTest::newRow("open allowed, from open")
        << true << J::jsOpen << QList<J::TJumperState>{J::jsLeft, J::jsRight, J::jsOpen, J::jsLeft};
    QTest::newRow("open allowed, from right")
        << true << J::jsRight << QList<J::TJumperState>{J::jsOpen, J::jsLeft, J::jsRight};
    QTest::newRow("open not allowed")
        << false << J::jsLeft << QList<J::TJumperState>{J::jsRight, J::jsLeft, J::jsRight, J::jsLeft};
}

void tst_TThreeJumper::clickCycle()
{
    QFETCH(bool, allowOpen);
    QFETCH(J::TJumperState, start);
    QFETCH(QList<J::TJumperState>, expected);

    QWidget window;
    window.resize(100, 60);
    auto *jumper = new J(&window);
    jumper->move(20, 20);
    jumper->SetAllowOpen(allowOpen);
    jumper->SetJumperState(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<J::TJumperState> seen;
    // The state read inside the clicked handler is already the new one, so the signal comes after
    // the step. Using the jumper as context ties the connection to its lifetime.
    connect(jumper, &J::clicked, jumper, [&] { seen << jumper->JumperState(); });
    for (qsizetype i = 0; i < expected.size(); ++i)
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(seen, expected);
    QCOMPARE(jumper->JumperState(), expected.last());
}

// Pointer sequences that must or must not count as a click.
enum class Pointer { Click, ReleaseOutside, DoubleClick, RightClick };

// steps is the number of clicked signals, and so of state advances, each sequence must give.
void tst_TThreeJumper::pointerSequences_data()
{
    QTest::addColumn<Pointer>("pointer");
    QTest::addColumn<int>("steps");

    QTest::newRow("click") << Pointer::Click << 1;
    QTest::newRow("release outside") << Pointer::ReleaseOutside << 0;
    QTest::newRow("double-click") << Pointer::DoubleClick << 1;
    QTest::newRow("right button") << Pointer::RightClick << 0;
}

// Driven through the window, so that the platform's own double-click
// detection and pointer grab decide what the jumper receives.
void tst_TThreeJumper::pointerSequences()
{
    QFETCH(Pointer, pointer);
    QFETCH(int, steps);

    QWidget window;
    window.resize(120, 80);
    auto *jumper = new J(&window);
    jumper->move(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(jumper, &J::clicked);

    QWindow *handle = window.windowHandle();
    // (10, 9) is the first pin's centre inside the jumper, mapped to window coordinates. The
    // outside point lies within the 120 x 80 window but beyond the jumper, which covers 20..62 by
    // 20..37.
    const QPoint inside = jumper->mapTo(&window, QPoint(10, 9));
    const QPoint outside(100, 70);
    switch (pointer) {
    case Pointer::Click:
        QTest::mouseClick(handle, Qt::LeftButton, {}, inside);
        break;
    case Pointer::ReleaseOutside:
        QTest::mousePress(handle, Qt::LeftButton, {}, inside);
        QTest::mouseMove(handle, outside);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, outside);
        break;
    case Pointer::DoubleClick:
        QTest::mouseDClick(handle, Qt::LeftButton, {}, inside);
        break;
    case Pointer::RightClick:
        QTest::mouseClick(handle, Qt::RightButton, {}, inside);
        break;
    }

    QCOMPARE(clicks.count(), steps);
    // From the default open state, one step gives left and none leaves it open.
    QCOMPARE(jumper->JumperState(), steps == 1 ? J::jsLeft : J::jsOpen);
}

// The "same" rows write the defaults from defaults() and must not repaint. The "new" rows change
// the value and must repaint.
void tst_TThreeJumper::settersRepaintOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("repaints");
    QTest::addColumn<QVariant>("after");

    auto v = [](auto value) { return QVariant::fromValue(value); };
    const QColor grey(128, 128, 128), yellow(255, 255, 0), maroon(128, 0, 0), blue(0, 0, 255);

    QTest::newRow("JumperState same") << QByteArray("JumperState") << v(J::jsOpen) << false << v(J::jsOpen);
    QTest::newRow("JumperState new") << QByteArray("JumperState") << v(J::jsRight) << true << v(J::jsRight);
    QTest::newRow("BaseColor same") << QByteArray("BaseColor") << v(grey) << false << v(grey);
    QTest::newRow("BaseColor new") << QByteArray("BaseColor") << v(blue) << true << v(blue);
    QTest::newRow("PinColor same") << QByteArray("PinColor") << v(yellow) << false << v(yellow);
    QTest::newRow("PinColor new") << QByteArray("PinColor") << v(blue) << true << v(blue);
    QTest::newRow("JumperColor same") << QByteArray("JumperColor") << v(maroon) << false << v(maroon);
    QTest::newRow("JumperColor new") << QByteArray("JumperColor") << v(blue) << true << v(blue);
    QTest::newRow("Orientation same") << QByteArray("Orientation") << v(J::otUp) << false << v(J::otUp);
    QTest::newRow("Orientation new") << QByteArray("Orientation") << v(J::otDown) << true << v(J::otDown);
    QTest::newRow("BorderStyle same") << QByteArray("BorderStyle") << v(J::bsSingle) << false << v(J::bsSingle);
    QTest::newRow("BorderStyle new") << QByteArray("BorderStyle") << v(J::bsNone) << true << v(J::bsNone);
    QTest::newRow("AllowOpen same") << QByteArray("AllowOpen") << v(true) << false << v(true);
    QTest::newRow("AllowOpen off") << QByteArray("AllowOpen") << v(false) << true << v(false);
}

// Waiting for the first paint and draining events first keeps a start-up paint from being counted
// against the setter.
void tst_TThreeJumper::settersRepaintOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, repaints);
    QFETCH(QVariant, after);

    QWidget window;
    window.resize(100, 60);
    auto *jumper = new J(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(jumper->PaintedOnce());
    QCoreApplication::processEvents();

    PaintCounter counter;
    jumper->installEventFilter(&counter);
    QSignalSpy clicks(jumper, &J::clicked);
    // setProperty returns true here only if the property is declared; an unknown name would become
    // a dynamic property and return false.
    QVERIFY(jumper->setProperty(property, value));
    QCOMPARE(jumper->property(property), after);

    if (repaints) {
        QTRY_VERIFY(counter.paints > 0);
    } else {
        // The no-change rows expect zero paint events after PaintPending.
        PaintPending(jumper);
        QCOMPARE(counter.paints, 0);
    }
    // No setter, changed or not, may emit clicked.
    QCOMPARE(clicks.count(), 0);
}

// Turning AllowOpen off moves an open jumper to left and leaves left or right as they are.
void tst_TThreeJumper::allowOpenOff_data()
{
    QTest::addColumn<J::TJumperState>("start");
    QTest::addColumn<J::TJumperState>("after");

    QTest::newRow("open moves to left") << J::jsOpen << J::jsLeft;
    QTest::newRow("left stays") << J::jsLeft << J::jsLeft;
    QTest::newRow("right stays") << J::jsRight << J::jsRight;
}

void tst_TThreeJumper::allowOpenOff()
{
    QFETCH(J::TJumperState, start);
    QFETCH(J::TJumperState, after);

    QWidget window;
    auto *jumper = new J(&window);
    jumper->SetJumperState(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    jumper->SetAllowOpen(false);
    QCOMPARE(jumper->JumperState(), after);

    QTRY_VERIFY(jumper->PaintedOnce());
    QCoreApplication::processEvents();
    const QImage before = Drawing(*jumper);
    PaintCounter counter;
    jumper->installEventFilter(&counter);
    // With open not allowed, asking for open is ignored: the state, the paint count and the
    // drawing all stay the same.
    jumper->SetJumperState(J::jsOpen);
    QCOMPARE(jumper->JumperState(), after);
    PaintPending(jumper);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(Drawing(*jumper), before);
}

// After a paint, a change between horizontal and vertical swaps width and height at the next
// paint. A change within the same axis, such as up to down, keeps 43 x 18. Going left and back up
// still ends at 18 x 43, and changing before any paint never swaps.
void tst_TThreeJumper::orientationSwap_data()
{
    QTest::addColumn<bool>("paintFirst");
    QTest::addColumn<QList<J::TOrientationType>>("changes");
    QTest::addColumn<QSize>("size");

    QTest::newRow("up to left after a paint") << true << QList{J::otLeft} << QSize(18, 43);
    QTest::newRow("up to down after a paint") << true << QList{J::otDown} << QSize(43, 18);
    QTest::newRow("left to right after a paint") << true << QList{J::otLeft, J::otRight} << QSize(18, 43);
    QTest::newRow("up to left to up swaps once") << true << QList{J::otLeft, J::otUp} << QSize(18, 43);
    QTest::newRow("up to left before the first paint") << false << QList{J::otLeft} << QSize(43, 18);
}

// SetOrientation alone leaves the size at 43 x 18. The swap happens during the next grab and
// clears SwapPending, and a further grab must not swap back.
void tst_TThreeJumper::orientationSwap()
{
    QFETCH(bool, paintFirst);
    QFETCH(QList<J::TOrientationType>, changes);
    QFETCH(QSize, size);

    J jumper;
    if (paintFirst)
        Drawing(jumper);
    for (const J::TOrientationType orientation : changes)
        jumper.SetOrientation(orientation);
    QCOMPARE(jumper.size(), QSize(43, 18));

    Drawing(jumper);
    QCOMPARE(jumper.size(), size);
    QVERIFY(!jumper.SwapPending());
    Drawing(jumper);
    QCOMPARE(jumper.size(), size);
}

QTEST_MAIN(tst_TThreeJumper)
#include "tst_tthreejumper.moc"
