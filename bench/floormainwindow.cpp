// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "floormainwindow.h"

#include "floorboard.h"
#include "floorjumper.h"
#include "floorsupportwindows.h"
#include "rawpicture.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

namespace {

// Titles and entries are UTF-8 literals where & marks the mnemonic; they become QStrings as the
// menu bar is built.
struct MenuData
{
    const char *title;
    QList<const char *> entries;
};

// AddMenus takes the last menu here as Help and connects its first two entries, so Help must stay
// last with those two first; no other entry is connected.
const MenuData menus[] = {
    { "&File", { "&Exit" } },
    { "&Settings", { "&Pull-Up Configuration", "&External Power" } },
    { "&Options",
      { "&USB Connector", "DC Input", "&Digital/Counter Connector", "LED Light", "Compact USB Connector" } },
    { "&Help", { "H&ow to use this program", "&Technical Support" } },
};

// The panels that the program's popups show, hidden on the main window.
QWidget *Panel(QWidget *client, const QRect &bounds)
{
    // Positioned in the client's coordinates, filled with the button colour and hidden from the
    // start.
    auto *panel = new QWidget(client);
    panel->setGeometry(bounds);
    panel->setBackgroundRole(QPalette::Button);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

void AddLabel(const QString &caption, Qt::Alignment alignment, const QRect &bounds, QWidget *panel)
{
    auto *label = new QLabel(caption, panel);
    // Top alignment is always added, so captions sit at the top of their bounds whatever the
    // horizontal alignment.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(bounds);
}

void AddRadio(const QString &caption, bool checked, const QRect &bounds, QWidget *panel)
{
    auto *radio = new QRadioButton(caption, panel);
    // Radio buttons on one panel share their parent, so Qt's auto-exclusive grouping lets only one
    // of them be checked.
    radio->setChecked(checked);
    radio->setGeometry(bounds);
}

void AddJumper(FloorJumper::Cap cap, const QString &pins, const QRect &bounds, QWidget *panel)
{
    auto *jumper = new FloorJumper(cap, panel);
    // The drawing has no text, so this name is what assistive technology reads for it.
    jumper->setAccessibleName(pins);
    jumper->setGeometry(bounds);
}

} // namespace

FloorMainWindow::FloorMainWindow(std::future<QImage> photograph)
{
    setWindowTitle(QStringLiteral("Setup"));
    setWindowIcon(QIcon(QPixmap::fromImage(RawPicture::fromResource(QStringLiteral(":/setup.ico.raw")))));
    resize(873, 712);
    QFont font(QStringLiteral("MS Sans Serif"));
    // The style hint lets font matching fall back to a sans-serif face where the named one is
    // missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    AddMenus();

    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    setCentralWidget(client);

    // The board takes the future; the photograph is waited for at its first paint, not here.
    m_Board = new FloorBoard(std::move(photograph), client);
    // The 100 ms start once the pass that first painted the window is
    // over, as the program's do (it builds its windows then and starts
    // them right after): a queued call runs after the pass is flushed.
    connect(
        m_Board, &FloorBoard::shown, this,
        [this] { QTimer::singleShot(100, Qt::PreciseTimer, this, &FloorMainWindow::ShowInstructions); },
        Qt::QueuedConnection);

    // The title gets its geometry in resizeEvent; lower puts it beneath the board, which was
    // created before it.
    m_Title = new QLabel(QStringLiteral("QRV-PIN-40 Series Settings Program"), client);
    m_Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    m_Title->setFont(titleFont);
    m_Title->lower();

    AddPanels(client);
    // Both support windows are built here, so ShowInstructions and the Technical Support entry
    // only move and show them.
    m_Instructions = FloorSupportWindows::Instructions(this);
    m_Support = FloorSupportWindows::Support(this);
}

void FloorMainWindow::AddMenus()
{
    for (const MenuData &data : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(data.title));
        for (const char *entry : data.entries)
            menu->addAction(QString::fromUtf8(entry));
    }
    // The last action of the menu bar is the Help menu's, and its actions keep the order of the
    // table.
    const QList<QAction *> help = menuBar()->actions().last()->menu()->actions();
    connect(help.at(0), &QAction::triggered, this, &FloorMainWindow::ShowInstructions);
    connect(help.at(1), &QAction::triggered, this, [this] { m_Support->show(); });
}

void FloorMainWindow::AddPanels(QWidget *client)
{
    QWidget *power = Panel(client, { 273, 296, 296, 121 });
    auto *polarity = new QLabel(power);
    polarity->setPixmap(QPixmap(QStringLiteral(":/polarity.bmp")));
    // The label is sized to the bitmap's own size.
    polarity->setGeometry(QRect(QPoint(154, 16), polarity->pixmap().size()));
    AddJumper(FloorJumper::LastTwo, QStringLiteral("Power jumper, VUSB at the top, VEXT at the bottom"),
              { 72, 8, 18, 43 }, power);
    AddLabel(QStringLiteral("VEXT"), Qt::AlignRight, { 24, 32, 41, 17 }, power);
    AddLabel(QStringLiteral("VUSB"), Qt::AlignRight, { 24, 8, 41, 17 }, power);
    AddRadio(QStringLiteral("External Powered"), false, { 16, 80, 121, 17 }, power);
    AddRadio(QStringLiteral("USB Bus Powered"), true, { 16, 64, 121, 17 }, power);

    QWidget *pull = Panel(client, { 600, 152, 153, 121 });
    AddLabel(QStringLiteral("PX"), Qt::AlignHCenter, { 48, 8, 41, 17 }, pull);
    AddJumper(FloorJumper::FirstTwo, QStringLiteral("Pull-up jumper, +5V, PX and GND from left to right"),
              { 48, 26, 43, 18 }, pull);
    AddLabel(QStringLiteral("GND"), Qt::AlignLeft, { 88, 8, 41, 17 }, pull);
    AddLabel(QStringLiteral("+5V"), Qt::AlignRight, { 8, 8, 41, 17 }, pull);
    AddRadio(QStringLiteral("Pulled Up"), true, { 32, 56, 121, 17 }, pull);
    AddRadio(QStringLiteral("Pulled Down"), false, { 32, 72, 121, 17 }, pull);
    AddRadio(QStringLiteral("Floating"), false, { 32, 88, 121, 17 }, pull);

    // Empty hidden panels in the popups' places; some start left of the client's edge.
    for (const QRect &bounds : {QRect(-104, 272, 242, 9), QRect(352, 144, 242, 9), QRect(-8, 136, 145, 9),
                                QRect(8, 400, 113, 9), QRect(8, 528, 113, 9)})
        Panel(client, bounds);
}

// The photograph is centred on the window's outer size, as the program's
// board image centres itself.
void FloorMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Full width, one line of the title font tall.
    m_Title->setGeometry(0, 0, width(), m_Title->fontMetrics().height());
    const QSize outer = frameGeometry().size();
    // Centres on the outer frame, not the client, as the program's board image does: an outer size
    // of 873 by 712 and a 600 by 661 board put it at 136, 25.
    m_Board->move((outer.width() - m_Board->width()) / 2, (outer.height() - m_Board->height()) / 2);
}

void FloorMainWindow::ShowInstructions()
{
    // Adding the difference of the frame centres to pos moves the frame centre onto the main
    // window's, whatever the offset between pos and the frame.
    m_Instructions->move(frameGeometry().center() - m_Instructions->frameGeometry().center() + m_Instructions->pos());
    m_Instructions->show();
    // Brings an instructions window that was already shown above the main window again.
    m_Instructions->raise();
}
