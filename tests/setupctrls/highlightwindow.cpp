// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// A window with highlights over the board photograph, for checking them on
// a real display: it prints where its circles are in the window (whose
// manager may still move it afterwards) and where its popups' panels were
// laid out, which colour each of the circles' pictures has at one ring
// pixel and how long the pictures of the largest highlight took; then, for each popup, how long after the pointer entered
// its circle it was painted. Whenever the board moves (it centres itself
// again when a late resize from the manager arrives), it prints the
// board's new place in the client area.

#include "jpegloader.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tpopupform.h"
#include "tradiopanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using H = TBoardHighlight;

void Print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Times each popup from the pointer's arrival on a circle to the popup's
// next paint.
class PopupTimer : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter && qobject_cast<H *>(watched)) {
            m_Clock.start();
        } else if (m_Clock.isValid() && event->type() == QEvent::Paint) {
            if (const auto *popup = qobject_cast<TPopupForm *>(watched)) {
                Print(QStringLiteral("popup %1 painted %2 ms after the pointer entered its circle")
                          .arg(popup->windowTitle())
                          .arg(m_Clock.nsecsElapsed() / 1e6, 0, 'f', 1));
                m_Clock.invalidate();
            }
        }
        return false;
    }

private:
    QElapsedTimer m_Clock;
};

class BoardMoveReporter : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move) {
            const QPoint at = static_cast<QWidget *>(watched)->pos();
            Print(QStringLiteral("board %1 %2").arg(at.x()).arg(at.y()));
        }
        return false;
    }
};

H *AddHighlight(TBoardImage *board, const char *name, const QString &title,
                H::THighlightType type, const QRect &bounds, TRadioPanel *panel)
{
    auto *highlight = new H(board);
    highlight->setObjectName(QLatin1String(name));
    highlight->setGeometry(bounds);
    highlight->SetTitle(title);
    highlight->SetHighlightType(type);
    highlight->SetRadioPanel(panel);
    return highlight;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PopupTimer popupTimer;
    app.installEventFilter(&popupTimer);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Highlight fixture"));
    window.resize(873, 712);
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    auto *menuBar = new QMenuBar(&window);
    for (const char *caption : { "&File", "&Help" })
        menuBar->addMenu(new QMenu(QLatin1String(caption), &window));
    window.setMenuBar(menuBar);

    auto *board = new TBoardImage(client);
    board->setGeometry(142, 2, 600, 661);
    board->SetAutoSize(false);
    board->SetStretch(true);
    board->SetPicture(JpegLoader::fromResource(QStringLiteral(":/board.jpg")));
    board->SetMenu(menuBar);
    BoardMoveReporter boardMoves;
    board->installEventFilter(&boardMoves);

    auto *pullPanel = new TRadioPanel(client);
    pullPanel->setGeometry(600, 152, 153, 121);
    pullPanel->SetLines({ QStringLiteral("The pull-up jumper ties the digital lines high or low.") });
    new QLabel(QStringLiteral("Pull-up resistors"), pullPanel);
    auto *up = new QRadioButton(QStringLiteral("Pull up"), pullPanel);
    up->move(8, 40);
    up->setChecked(true);
    (new QRadioButton(QStringLiteral("Pull down"), pullPanel))->move(8, 70);
    auto *digitalPanel = new TRadioPanel(client);
    digitalPanel->setGeometry(-400, 600, 242, 9);

    H *pull = AddHighlight(board, "Pull", QStringLiteral("&Pull-Up Configuration"), H::htSettings,
                           QRect(60, 80, 65, 65), pullPanel);
    H *digital = AddHighlight(board, "Digital", QStringLiteral("&Digital/Counter Connector"),
                              H::htOptions, QRect(330, 100, 121, 479), digitalPanel);
    H *twin = AddHighlight(board, "Twin", QStringLiteral("&Digital/Counter Connector"), H::htOptions,
                           QRect(460, 100, 121, 479), digitalPanel);
    H *trim = AddHighlight(board, "Trim", QStringLiteral("Trim"), H::htCalibration,
                           QRect(60, 300, 65, 65), nullptr);
    board->SetFirst(pull);
    // Where each panel was laid out, from the board's laid-out corner: a
    // popup's designed place, before the board centres itself.
    const QPoint laidOut = board->pos();
    const QList<std::pair<const char *, QPoint>> panels{ { "Pull", pullPanel->pos() - laidOut },
                                                         { "Digital", digitalPanel->pos() - laidOut } };
    window.show();
    // A compositing manager that draws in software (mutter on Xvfb) may
    // take the window's picture just before its first paint lands and let
    // that paint's damage go, showing the window black until it is painted
    // again; nothing else here paints it again until the pointer comes, so
    // the fixture does so once, a second after showing it.
    QTimer::singleShot(1000, &window, [&window] { window.update(); });

    const QList<H *> highlights{ pull, digital, twin, trim };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!std::all_of(highlights.begin(), highlights.end(),
                         [](const H *h) { return h->Prepared(); }))
            return;
        poll.stop();
        // One pixel on the horizontal axis at radius 0.875, where the
        // active picture is white.
        for (const H *h : highlights) {
            const QPoint ring(h->width() / 2 + (h->width() - 1) * 7 / 16, h->height() / 2);
            const QPoint at = h->mapTo(&window, QPoint(0, 0));
            Print(QStringLiteral("highlight %1 %2 %3 %4 %5 ring %6 %7 idle %8 hot %9 active %10")
                      .arg(h->objectName())
                      .arg(at.x()).arg(at.y()).arg(h->width()).arg(h->height())
                      .arg(ring.x()).arg(ring.y())
                      .arg(h->IdleBitmap().pixel(ring) & 0xffffff, 6, 16, QLatin1Char('0'))
                      .arg(h->HotBitmap().pixel(ring) & 0xffffff, 6, 16, QLatin1Char('0'))
                      .arg(h->ActiveBitmap().pixel(ring) & 0xffffff, 6, 16, QLatin1Char('0')));
        }
        const QPoint blank = client->mapTo(&window, QPoint(20, client->height() - 20));
        Print(QStringLiteral("blank %1 %2").arg(blank.x()).arg(blank.y()));
        const QPoint origin = client->mapTo(&window, QPoint(0, 0));
        Print(QStringLiteral("client %1 %2").arg(origin.x()).arg(origin.y()));
        for (const auto &[name, place] : panels)
            Print(QStringLiteral("panel %1 %2 %3").arg(QLatin1String(name)).arg(place.x()).arg(place.y()));
        Print(QStringLiteral("board %1 %2").arg(board->x()).arg(board->y()));

        QStringList times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            digital->BuildPictures();
            times << QString::number(clock.nsecsElapsed() / 1e6, 'f', 2);
        }
        Print(QStringLiteral("pictures of the 121 x 479 highlight built in %1 ms").arg(times.join(u' ')));
        Print(QStringLiteral("ready"));
    });
    poll.start(20);

    return app.exec();
}
