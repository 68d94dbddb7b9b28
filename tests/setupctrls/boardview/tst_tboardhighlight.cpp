// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "activatefirstevent.h"
#include "boardfixture.h"

#include <QtTest>

namespace {

using H = TBoardHighlight;

QImage Uniform(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Takes the image by value and shades that copy in place through RingPictures::ShadeRing, so the
// caller's image stays as it was; the tests use it to build the pictures a highlight is expected
// to hold.
QImage Shaded(QImage image, const QColor &colour, float strength, bool whiteCore)
{
    RingPictures::ShadeRing(image, colour, strength, whiteCore);
    return image;
}

// Each column has its own red, so a picture taken from the wrong place
// shows.
class Columns : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Column x is drawn in red x, so a pixel's red reads back the x it came from in this widget;
    // for example a child placed at x 10 sees red 10 at its own left edge.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); ++x) {
            painter.setPen(QColor(x, 0, 0));
            painter.drawLine(x, 0, x, height() - 1);
        }
    }
};

// Grabs what the widget paints and converts it to RGB32, the format Uniform and the shaded
// pictures use, so QCOMPARE can match them pixel for pixel.
QImage Painted(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_TBoardHighlight : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newHighlight();
    void typeSetsColourAndStrengths_data();
    void typeSetsColourAndStrengths();
    void titleForms_data();
    void titleForms();

    void shadeRing_data();
    void shadeRing();
    void picturesAreTheShadedBoard();
    void picturesFirstShownLaterAreAsAtTheFirstPaint();
    void tinyControlKeepsThePhotograph_data();
    void tinyControlKeepsThePhotograph();
    void paintShowsThePictureOfTheState_data();
    void paintShowsThePictureOfTheState();

    void radioPanelOfAnotherSetIsRefused_data();
    void radioPanelOfAnotherSetIsRefused();

    void linkedHighlightsShareOnePopup();
    void relayedNotificationsAreNotRelayed();
    void linkedSetFollowsTitleAndKind_data();
    void linkedSetFollowsTitleAndKind();
    void popupActivityReachesEveryLinkedOnce_data();
    void popupActivityReachesEveryLinkedOnce();
    void clickPins();
    void activateFirst_data();
    void activateFirst();
    void parentThatIsNoBoardImage();
    void widgetsThatHaveGoneAreNotUsed();
};

void tst_TBoardHighlight::init()
{
    // Runs before each test function, so each one starts from whatever StartAtRest sets up.
    StartAtRest();
}

void tst_TBoardHighlight::newHighlight()
{
    H highlight;
    // A new highlight is 65 x 65, a settings highlight with a yellow ring, will build a popup, and
    // has no title, panel or popup of its own yet.
    QCOMPARE(highlight.size(), QSize(65, 65));
    QCOMPARE(highlight.HighlightType(), H::htSettings);
    QCOMPARE(highlight.RingColor(), QColor(255, 255, 0));
    QVERIFY(highlight.CreatePopup());
    QVERIFY(!highlight.Lit());
    QVERIFY(!highlight.Popup());
    QVERIFY(highlight.Title().isEmpty());
    QVERIFY(!highlight.RadioPanel());
}

void tst_TBoardHighlight::typeSetsColourAndStrengths_data()
{
    QTest::addColumn<H::THighlightType>("type");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<float>("idle");
    QTest::addColumn<float>("active");
    QTest::addColumn<float>("hot");

    // Options differs from the other two kinds in its idle 0.25 and hot 0.5; every kind is at full
    // strength 1.0 when active.
    QTest::newRow("options") << H::htOptions << QColor(0, 0, 255) << 0.25f << 1.0f << 0.5f;
    QTest::newRow("settings") << H::htSettings << QColor(255, 255, 0) << 0.5f << 1.0f << 0.75f;
    QTest::newRow("calibration") << H::htCalibration << QColor(255, 0, 0) << 0.5f << 1.0f << 0.75f;
}

void tst_TBoardHighlight::typeSetsColourAndStrengths()
{
    QFETCH(H::THighlightType, type);
    QFETCH(QColor, colour);
    QFETCH(float, idle);
    QFETCH(float, active);
    QFETCH(float, hot);

    H highlight;
    // The two other types are set first so that the checked values come from the last call and not
    // from the default or from whichever type was set earlier.
    highlight.SetHighlightType(H::htOptions);
    highlight.SetHighlightType(H::htCalibration);
    highlight.SetHighlightType(type);
    QCOMPARE(highlight.RingColor(), colour);
    QCOMPARE(highlight.IdleStrength(), idle);
    QCOMPARE(highlight.ActiveStrength(), active);
    QCOMPARE(highlight.HotStrength(), hot);
}

void tst_TBoardHighlight::titleForms_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("ident");

    // Title keeps the text as given, PlainTitle drops the ampersand, and TitleIdent keeps only
    // what can stand in an identifier, as the rows show.
    QTest::newRow("pull-up") << "&Pull-Up Configuration" << "Pull-Up Configuration" << "PullUpConfiguration";
    QTest::newRow("power") << "&External Power" << "External Power" << "ExternalPower";
    QTest::newRow("usb") << "&USB Connector" << "USB Connector" << "USBConnector";
    QTest::newRow("dc") << "DC Input" << "DC Input" << "DCInput";
    QTest::newRow("digital") << "&Digital/Counter Connector" << "Digital/Counter Connector"
                             << "DigitalCounterConnector";
    QTest::newRow("led") << "LED Light" << "LED Light" << "LEDLight";
    QTest::newRow("compact") << "Compact USB Connector" << "Compact USB Connector" << "CompactUSBConnector";
    // A leading digit is dropped from the ident ("1st" gives "st"), while a digit after a letter
    // or underscore stays ("_a1").
    QTest::newRow("leading digit") << "1st" << "1st" << "st";
    QTest::newRow("identifier kept") << "_a1" << "_a1" << "_a1";
    // With no letter the ident is empty: "&1-2" loses its ampersand in the plain form and its
    // digits and dash in the ident.
    QTest::newRow("no letters") << "&1-2" << "1-2" << "";
    // Only ASCII letters survive in the ident: "ö" and "ß" are dropped from "Größe", leaving
    // "Gre".
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("Größe") << QString::fromUtf8("Größe") << "Gre";
}

void tst_TBoardHighlight::titleForms()
{
    QFETCH(QString, title);
    QFETCH(QString, plain);
    QFETCH(QString, ident);

    H highlight;
    highlight.SetTitle(title);
    QCOMPARE(highlight.Title(), title);
    QCOMPARE(highlight.PlainTitle(), plain);
    QCOMPARE(highlight.TitleIdent(), ident);
}

void tst_TBoardHighlight::shadeRing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<float>("strength");
    QTest::addColumn<bool>("whiteCore");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("expected");

    const QColor yellow(255, 255, 0);
    const QColor blue(0, 0, 255);
    const QRgb grey = qRgb(100, 150, 200);
    // In a 33 x 33 control one pixel step is 1/16 of the half-axis, so the
    // radii 0.8125, 0.875, 0.9375 and 1 fall exactly on pixels 13 to 16
    // away from the centre (16, 16).
    const QSize s33(33, 33);

    // The corner and the points on the ellipse itself, at radius 1, keep the background whatever
    // the strength or core.
    QTest::newRow("corner outside") << s33 << grey << yellow << 1.0f << true << QPoint(0, 0) << grey;
    QTest::newRow("on the ellipse") << s33 << grey << yellow << 1.0f << true << QPoint(32, 16) << grey;
    QTest::newRow("top of the ellipse") << s33 << grey << yellow << 1.0f << false << QPoint(16, 0) << grey;
    // w = 0.16 x 0.5: 100 x 0.92 + 255 x 0.08 = 112.4, 158.4, 184.
    QTest::newRow("centre idle") << s33 << grey << yellow << 0.5f << false << QPoint(16, 16)
                                 << qRgb(112, 158, 184);
    // The inner disc is not doubled by the white core: w = 0.16.
    QTest::newRow("centre active") << s33 << grey << yellow << 1.0f << true << QPoint(16, 16)
                                   << qRgb(125, 167, 168);
    // Centre (32, 20), blue at w = 0.08: 100 x 0.92 = 92, 150 x 0.92 = 138, 200 x 0.92 + 255 x
    // 0.08 = 204.4, giving 92, 138, 204; at full strength the centre of the 33 x 33 uses w = 0.16:
    // 100 x 0.84 + 255 x 0.16 = 124.8, so 125, 167, 168.
    QTest::newRow("centre of 65 x 41") << QSize(65, 41) << grey << blue << 0.5f << false
                                       << QPoint(32, 20) << qRgb(92, 138, 204);
    QTest::newRow("radius 0.875 white") << s33 << grey << yellow << 1.0f << true << QPoint(30, 16)
                                        << qRgb(255, 255, 255);
    QTest::newRow("radius 0.875 white, vertical") << s33 << grey << yellow << 1.0f << true
                                                  << QPoint(16, 2) << qRgb(255, 255, 255);
    // At full strength with the white core the ring is pure colour at radii 0.8125 and 0.9375 and
    // pure white at 0.875, the same across and down.
    QTest::newRow("radius 0.8125 colour") << s33 << grey << yellow << 1.0f << true << QPoint(29, 16)
                                          << qRgb(255, 255, 0);
    QTest::newRow("radius 0.9375 colour") << s33 << grey << yellow << 1.0f << true << QPoint(31, 16)
                                          << qRgb(255, 255, 0);
    // Without the core, at radius 0.875 the colour is mixed in at the full strength given: 100 +
    // 155 x 0.75 = 216.25, 150 + 105 x 0.75 = 228.75 and 200 x 0.25 = 50, rounded to 216, 229 and
    // 50.
    QTest::newRow("radius 0.875 without core") << s33 << grey << yellow << 0.75f << false
                                               << QPoint(30, 16) << qRgb(216, 229, 50);
    // w = 0.5: (2 + 255) / 2 = 128.5, (4 + 255) / 2 = 129.5, 5 / 2 = 2.5.
    QTest::newRow("halves to even") << s33 << qRgb(2, 4, 5) << yellow << 1.0f << false
                                    << QPoint(31, 16) << qRgb(128, 130, 2);
}

void tst_TBoardHighlight::shadeRing()
{
    QFETCH(QSize, size);
    QFETCH(QRgb, background);
    QFETCH(QColor, colour);
    QFETCH(float, strength);
    QFETCH(bool, whiteCore);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, expected);

    // Each row shades a uniform image and reads one pixel, so a row pins one radius or one
    // rounding case; in the last row 128.5 becomes 128, 129.5 becomes 130 and 2.5 becomes 2, so
    // halves round to even.
    const QImage shaded = Shaded(Uniform(size, background), colour, strength, whiteCore);
    QCOMPARE(shaded.pixel(pixel), expected);
}

void tst_TBoardHighlight::picturesAreTheShadedBoard()
{
    BoardFixture fixture;
    // The 65 x 49 rectangle at (40, 30) is the part of the board picture the highlight's pictures
    // are shaded from.
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(40, 30, 65, 49));
    QVERIFY(fixture.ShowAndPrepare());

    const QImage beneath = fixture.Board->Background(highlight->geometry());
    const QColor yellow(255, 255, 0);
    // Idle is shaded at 0.5 without core, active at 1.0 with the white core and hot at 0.75
    // without core, all from what the board shows beneath the control; an unlit control paints its
    // idle picture.
    QCOMPARE(highlight->IdleBitmap(), Shaded(beneath, yellow, 0.5f, false));
    QCOMPARE(highlight->ActiveBitmap(), Shaded(beneath, yellow, 1.0f, true));
    QCOMPARE(highlight->HotBitmap(), Shaded(beneath, yellow, 0.75f, false));
    QCOMPARE(Painted(highlight), highlight->IdleBitmap());

    // Built once: a new photograph, type or size repaints the old pictures.
    const QImage idle = highlight->IdleBitmap();
    fixture.Board->SetPicture(Uniform(QSize(600, 661), qRgb(0, 0, 0)));
    highlight->SetHighlightType(H::htOptions);
    highlight->resize(70, 70);
    // Lets the events those three changes posted be handled before the pictures are compared
    // again.
    QCoreApplication::processEvents();
    QCOMPARE(highlight->IdleBitmap(), idle);
    // Only the first 65 x 49 pixels are compared, since the control is now 70 x 70 while the
    // pictures keep the size they were built at.
    QCOMPARE(Painted(highlight).copy(0, 0, 65, 49), idle);
}

// The active and hot pictures may be shaded long after the first paint,
// when the circle first lights; they still show what was beneath it then,
// in the look it had then.
void tst_TBoardHighlight::picturesFirstShownLaterAreAsAtTheFirstPaint()
{
    BoardFixture fixture;
    H *highlight = fixture.Add("Spot", H::htSettings, QRect(40, 30, 65, 49));
    highlight->SetCreatePopup(false);
    QVERIFY(fixture.ShowAndPrepare());
    // Taken before the photograph is replaced, so it is what the board showed at the first paint.
    const QImage beneath = fixture.Board->Background(highlight->geometry());

    fixture.Board->SetPicture(Uniform(QSize(600, 661), qRgb(0, 0, 0)));
    highlight->SetHighlightType(H::htOptions);
    highlight->resize(70, 70);
    QCoreApplication::processEvents();

    const QColor yellow(255, 255, 0);
    // Lit without an active popup it paints the hot picture, still shaded from the old photograph
    // in yellow at the old size even though all three were changed before it first lit.
    highlight->HandleMouseEnter(false);
    QCOMPARE(Painted(highlight).copy(0, 0, 65, 49), Shaded(beneath, yellow, 0.75f, false));
    QCOMPARE(highlight->HotBitmap(), Shaded(beneath, yellow, 0.75f, false));
    QCOMPARE(highlight->ActiveBitmap(), Shaded(beneath, yellow, 1.0f, true));
}

void tst_TBoardHighlight::tinyControlKeepsThePhotograph_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("1 x 30") << QSize(1, 30);
    QTest::newRow("30 x 1") << QSize(30, 1);
    QTest::newRow("3 x 3 is shaded") << QSize(3, 3);
}

void tst_TBoardHighlight::tinyControlKeepsThePhotograph()
{
    QFETCH(QSize, size);

    BoardFixture fixture;
    H *highlight = fixture.Add("Tiny", H::htSettings, QRect(QPoint(50, 50), size));
    QVERIFY(fixture.ShowAndPrepare());

    const QImage beneath = fixture.Board->Background(highlight->geometry());
    // A control under 2 pixels in either direction keeps the photograph in all three pictures;
    // from 2 x 2 up each picture differs from it, as the 3 x 3 row checks.
    const bool shadable = size.width() >= 2 && size.height() >= 2;
    QCOMPARE(highlight->IdleBitmap() == beneath, !shadable);
    QCOMPARE(highlight->ActiveBitmap() == beneath, !shadable);
    QCOMPARE(highlight->HotBitmap() == beneath, !shadable);
}

void tst_TBoardHighlight::paintShowsThePictureOfTheState_data()
{
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("popupActive");
    QTest::addColumn<QString>("picture");

    // Lit and popup-active together pick the active picture, exactly one of them the hot picture,
    // and neither the idle one.
    QTest::newRow("idle") << false << false << "idle";
    QTest::newRow("lit and active") << true << true << "active";
    QTest::newRow("lit only") << true << false << "hot";
    QTest::newRow("active only") << false << true << "hot";
}

void tst_TBoardHighlight::paintShowsThePictureOfTheState()
{
    QFETCH(bool, lit);
    QFETCH(bool, popupActive);
    QFETCH(QString, picture);

    BoardFixture fixture;
    H *highlight = fixture.Add("Spot", H::htCalibration, QRect(40, 30, 41, 41));
    highlight->SetCreatePopup(false);
    QVERIFY(fixture.ShowAndPrepare());

    if (lit)
        highlight->HandleMouseEnter(false);
    highlight->SetPopupActive(popupActive, false);
    const QImage &expected = picture == "idle" ? highlight->IdleBitmap()
                           : picture == "hot"  ? highlight->HotBitmap()
                                               : highlight->ActiveBitmap();
    QCOMPARE(Painted(highlight), expected);
}

void tst_TBoardHighlight::radioPanelOfAnotherSetIsRefused_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<QString>("title");
    QTest::addColumn<H::THighlightType>("type");
    QTest::addColumn<bool>("accepted");

    // A panel already held by one highlight is taken by another only if the titles match exactly,
    // ampersand and case included, and the types match; this holds under the board and under a
    // plain widget alike.
    QTest::newRow("linked") << true << "&Power" << H::htSettings << true;
    QTest::newRow("other title") << true << "&power" << H::htSettings << false;
    QTest::newRow("other type") << true << "&Power" << H::htOptions << false;
    QTest::newRow("other title, plain parent") << false << "DC" << H::htSettings << false;
    QTest::newRow("linked, plain parent") << false << "&Power" << H::htSettings << true;
}

void tst_TBoardHighlight::radioPanelOfAnotherSetIsRefused()
{
    QFETCH(bool, onBoard);
    QFETCH(QString, title);
    QFETCH(H::THighlightType, type);
    QFETCH(bool, accepted);

    BoardFixture fixture;
    QWidget plain;
    // The cast gives both branches of the conditional the same type.
    QWidget *parent = onBoard ? static_cast<QWidget *>(fixture.Board) : &plain;
    TRadioPanel *panel = fixture.AddPanel("PowerPanel", QRect(600, 40, 194, 100));
    TRadioPanel *own = fixture.AddPanel("OwnPanel", QRect(600, 40, 194, 100));

    auto *first = new H(parent);
    first->SetTitle("&Power");
    first->SetRadioPanel(panel);
    auto *second = new H(parent);
    second->SetTitle(title);
    second->SetHighlightType(type);
    second->SetRadioPanel(own);

    // A refused panel leaves the old one in place, while nullptr is always taken.
    second->SetRadioPanel(panel);
    QCOMPARE(second->RadioPanel(), accepted ? panel : own);
    second->SetRadioPanel(nullptr);
    QCOMPARE(second->RadioPanel(), nullptr);

    // A highlight with no parent has no siblings to compare with and takes any panel.
    H orphan;
    orphan.SetTitle("Other");
    orphan.SetRadioPanel(panel);
    QCOMPARE(orphan.RadioPanel(), panel);
}

void tst_TBoardHighlight::linkedHighlightsShareOnePopup()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("DigitalPanel", QRect(600, 300, 242, 9));
    // first and second share a title, a type and a panel, so they are linked; other has another
    // title.
    H *first = fixture.Add("&Digital/Counter Connector", H::htOptions, QRect(20, 200, 65, 65), panel);
    H *other = fixture.Add("LED Light", H::htOptions, QRect(120, 100, 45, 45));
    H *second = fixture.Add("&Digital/Counter Connector", H::htOptions, QRect(120, 200, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());

    PointInto(first);
    QVERIFY(first->Lit());
    QVERIFY(second->Lit());
    QVERIFY(!other->Lit());
    // Only the highlight the pointer entered builds a popup; its linked partner lights without
    // one.
    QVERIFY(first->Popup());
    QVERIFY(first->Popup()->isVisible());
    QVERIFY(!second->Popup());

    PointAt(NeutralPoint());
    QVERIFY(!first->Popup()->isVisible());
    QVERIFY(!first->Lit());
    QVERIFY(!second->Lit());

    // The second one shows the first one's popup again.
    TPopupForm *popup = first->Popup();
    PointInto(second);
    QVERIFY(first->Lit());
    QVERIFY(second->Lit());
    QVERIFY(popup->isVisible());
    QVERIFY(!second->Popup());
    // Entering the second reuses the first's popup instead of building another, and the count of
    // TPopupForm top-level windows below confirms there is exactly one.
    QCOMPARE(first->Popup(), popup);

    PointAt(NeutralPoint());
    QVERIFY(!popup->isVisible());
    QVERIFY(!first->Lit());
    QVERIFY(!second->Lit());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget *w) { return qobject_cast<const TPopupForm *>(w); }),
             1);
}

void tst_TBoardHighlight::relayedNotificationsAreNotRelayed()
{
    BoardFixture fixture;
    H *first = fixture.Add("&Digital/Counter Connector", H::htOptions, QRect(20, 200, 65, 65));
    H *second = fixture.Add("&Digital/Counter Connector", H::htOptions, QRect(120, 200, 65, 65));
    QVERIFY(fixture.ShowAndPrepare());
    // While pointerSource lives, the pointer position is taken from NeutralPoint rather than from
    // the real pointer.
    const PointerPosition::ScopedSource pointerSource(NeutralPoint);

    // Passed true, the enter counts as relayed: the first lights and shows its popup, but it goes
    // no further and the second stays dark.
    first->HandleMouseEnter(true);
    QVERIFY(first->Lit());
    QVERIFY(!second->Lit());
    QVERIFY(first->Popup());
    QVERIFY(first->Popup()->isVisible());

    second->HandleMouseEnter(false);
    QVERIFY(second->Lit());
    QVERIFY(!second->Popup());

    // The second has no popup; relayed, its leave does not reach the first.
    second->HandleMouseLeave(true);
    QVERIFY(first->Popup()->isVisible());
    second->HandleMouseLeave(false);
    QVERIFY(!first->Popup()->isVisible());
    QVERIFY(!first->Lit());
    QVERIFY(!second->Lit());
}

void tst_TBoardHighlight::linkedSetFollowsTitleAndKind_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<H::THighlightType>("type");
    QTest::addColumn<QString>("newTitle");
    QTest::addColumn<H::THighlightType>("newType");
    QTest::addColumn<bool>("linked");

    // A highlight is linked when both title and type match the first's; each row changes one of
    // them so that linking flips between the two relays.
    QTest::newRow("title made the same") << "Other" << H::htSettings << "&Linked" << H::htSettings << true;
    QTest::newRow("kind made another") << "&Linked" << H::htSettings << "&Linked" << H::htOptions << false;
}

// Who is linked is asked anew each time: a highlight whose title or kind
// has changed since the last relay is reached, or passed over, by the next.
void tst_TBoardHighlight::linkedSetFollowsTitleAndKind()
{
    QFETCH(QString, title);
    QFETCH(H::THighlightType, type);
    QFETCH(QString, newTitle);
    QFETCH(H::THighlightType, newType);
    QFETCH(bool, linked);

    BoardFixture fixture;
    H *first = fixture.Add("&Linked", H::htSettings, QRect(20, 20, 65, 65));
    H *second = fixture.Add(title, type, QRect(100, 20, 65, 65));
    for (H *h : { first, second })
        h->SetCreatePopup(false);

    // The second starts in the opposite state to the row's linked, so its Lit here is the inverse
    // of what it becomes after the change.
    first->HandleMouseEnter(false);
    QCOMPARE(second->Lit(), !linked);
    first->Unlight();
    second->Unlight();

    second->SetTitle(newTitle);
    second->SetHighlightType(newType);
    first->HandleMouseEnter(false);
    QCOMPARE(second->Lit(), linked);
    // With true as its second argument, SetPopupActive reaches the linked highlights too, so only
    // a second that is linked now becomes popup-active.
    first->SetPopupActive(true, true);
    QCOMPARE(second->PopupActive(), linked);
}

void tst_TBoardHighlight::popupActivityReachesEveryLinkedOnce_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("expected");

    // L: linked to the first L, which is told; x: another highlight.
    QTest::newRow("linked in a row") << "LLL" << "LLL";
    // After the relay the linked highlights stand at the end of the board's children, keeping
    // their own order: "LxLxL" becomes "xxLLL".
    QTest::newRow("interleaved") << "LxLxL" << "xxLLL";
    QTest::newRow("two linked") << "xLxL" << "xxLL";
    QTest::newRow("alone") << "xLx" << "xxL";
}

void tst_TBoardHighlight::popupActivityReachesEveryLinkedOnce()
{
    QFETCH(QString, order);
    QFETCH(QString, expected);

    BoardFixture fixture;
    QList<H *> linked;
    int spot = 0;
    for (QChar kind : order) {
        H *h = fixture.Add(kind == u'L' ? "&Linked" : "Other", H::htSettings,
                           QRect(10 + 70 * spot++, 10, 65, 65));
        h->SetCreatePopup(false);
        if (kind == u'L')
            linked << h;
    }

    linked.first()->SetPopupActive(true, true);

    QString after;
    QList<H *> linkedAfter;
    // Every child of the board here is a highlight added above, so the cast never yields null.
    for (QObject *child : fixture.Board->children()) {
        auto *h = qobject_cast<H *>(child);
        after += h->Title() == "&Linked" ? u'L' : u'x';
        if (h->Title() == "&Linked")
            linkedAfter << h;
    }
    QCOMPARE(after, expected);
    // Matching the lists shows each linked highlight appears once and in the order it was added.
    QCOMPARE(linkedAfter, linked);
    for (H *h : linked)
        QVERIFY(h->PopupActive());
}

void tst_TBoardHighlight::clickPins()
{
    BoardFixture fixture;
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(20, 20, 65, 65));
    QVERIFY(fixture.ShowAndPrepare());
    QSignalSpy clicks(highlight, &H::clicked);

    PointInto(highlight);
    // Press inside, release at (70, 10), past the 65-wide control, so no click is emitted and
    // nothing is pinned.
    QTest::mousePress(highlight, Qt::LeftButton);
    QTest::mouseRelease(highlight, Qt::LeftButton, {}, QPoint(70, 10));
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!highlight->Pinned());

    QTest::mouseClick(highlight, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // A full click emits clicked once, pins the highlight and checks the first action of the
    // Settings top menu.
    QVERIFY(highlight->Pinned());
    QVERIFY(fixture.TopMenu("&Settings")->actions().first()->isChecked());

    PointAt(NeutralPoint());
    // Pinned, its popup stays visible after the pointer has left.
    QVERIFY(highlight->Popup());
    QVERIFY(highlight->Popup()->isVisible());
}

void tst_TBoardHighlight::activateFirst_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("wParam");
    QTest::addColumn<bool>("linkedLit");

    // wParam 0 lights First and its linked partner; wParam 1 marks the message as relayed, so only
    // First lights; with no First nothing lights, yet the event is still accepted.
    QTest::newRow("from the instructions") << true << 0 << true;
    QTest::newRow("relayed") << true << 1 << false;
    QTest::newRow("no first highlight") << false << 0 << false;
}

void tst_TBoardHighlight::activateFirst()
{
    QFETCH(bool, first);
    QFETCH(int, wParam);
    QFETCH(bool, linkedLit);

    BoardFixture fixture;
    H *pull = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(20, 20, 65, 65));
    H *linked = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(100, 20, 65, 65));
    QVERIFY(fixture.ShowAndPrepare());
    if (first)
        fixture.Board->SetFirst(pull);

    ActivateFirstEvent message(wParam, 0);
    QVERIFY(QCoreApplication::sendEvent(fixture.Board, &message));

    QCOMPARE(pull->Lit(), first);
    QCOMPARE(linked->Lit(), linkedLit);
    // Only a lit First gets a visible popup, is pinned and checks the Settings menu action.
    QCOMPARE(bool(pull->Popup()), first);
    if (first) {
        QVERIFY(pull->Popup()->isVisible());
        QVERIFY(pull->Pinned());
        QVERIFY(fixture.TopMenu("&Settings")->actions().first()->isChecked());
    }
}

void tst_TBoardHighlight::parentThatIsNoBoardImage()
{
    BoardFixture fixture;
    // Columns is a plain widget, not a board image, so the highlights take their background from
    // whatever it paints.
    auto *plain = new Columns(fixture.Client);
    plain->setGeometry(10, 10, 120, 100);
    auto *highlight = new H(plain);
    highlight->setGeometry(10, 10, 41, 41);
    highlight->SetTitle("Loose");
    auto *twin = new H(plain);
    twin->setGeometry(60, 10, 41, 41);
    twin->SetTitle("Loose");
    QVERIFY(fixture.ShowAndPrepare());
    QTRY_VERIFY(highlight->Prepared());

    // The corner pixels lie outside the ring and keep the parent's paint; red 10 and 50 are the
    // parent's x at the highlight's columns 0 and 40, since it sits at x 10.
    QCOMPARE(highlight->IdleBitmap().pixel(0, 0), qRgb(10, 0, 0));
    QCOMPARE(highlight->IdleBitmap().pixel(40, 0), qRgb(50, 0, 0));
    // Under a plain parent there is no board menu, and no top-level menu is added besides File and
    // Help.
    QVERIFY(!highlight->BoardMenu());
    QCOMPARE(fixture.TopCaptions(), QStringList({ "&File", "&Help" }));

    PointInto(highlight);
    QVERIFY(highlight->Lit());
    // The twin has the same title and type but is not lit with it, so under a plain parent
    // lighting does not reach the twin.
    QVERIFY(!twin->Lit());
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Next and Previous keep the popup open; Done closes it and unlights the highlight.
    popup->NextButton()->click();
    popup->PreviousButton()->click();
    QVERIFY(popup->isVisible());
    popup->DoneButton()->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(!highlight->Lit());
}

// The board image's First and a highlight's panel are only referred to; the
// page may destroy them first.
void tst_TBoardHighlight::widgetsThatHaveGoneAreNotUsed()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.AddPanel("Panel", QRect(600, 152, 153, 121), { "Gone" });
    H *gone = fixture.Add("&External Power", H::htSettings, QRect(20, 20, 65, 65));
    H *highlight = fixture.Add("&Pull-Up Configuration", H::htSettings, QRect(100, 20, 65, 65), panel);
    QVERIFY(fixture.ShowAndPrepare());
    // First and the panel are deleted while the board and highlight still refer to them.
    fixture.Board->SetFirst(gone);
    delete gone;
    delete panel;

    // First reads as null once its highlight is gone, and the activation message then lights
    // nothing.
    QCOMPARE(fixture.Board->First(), nullptr);
    ActivateFirstEvent message(0, 0);
    QVERIFY(QCoreApplication::sendEvent(fixture.Board, &message));
    QVERIFY(!highlight->Lit());

    // The deleted panel reads as null, and the popup built afterwards opens with an empty status
    // memo and focus on Done.
    QCOMPARE(highlight->RadioPanel(), nullptr);
    PointInto(highlight);
    TPopupForm *popup = highlight->Popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->StatusMemo()->toPlainText().isEmpty());
    QCOMPARE(popup->focusWidget(), popup->DoneButton());
}

QTEST_MAIN(tst_TBoardHighlight)
#include "tst_tboardhighlight.moc"
