// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// The floor for the start-up figures: the program's content built plainly.
// A maximized main window with the same menus and entries and the same
// title, the photograph decoded with libjpeg on the main thread, scaled
// smoothly to the board's size and centred the way the board image centres
// itself, and a hidden tool window with a few labels and buttons in place
// of the supporter's windows.
#include "jpegloader.h"
#include "startprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct MenuData
{
    const char *title;
    QList<const char *> entries;
};

const MenuData menus[] = {
    { "&File", { "&Exit" } },
    { "&Settings", { "&Pull-Up Configuration", "&External Power" } },
    { "&Options",
      { "&USB Connector", "DC Input", "&Digital/Counter Connector", "LED Light", "Compact USB Connector" } },
    { "&Help", { "H&ow to use this program", "&Technical Support" } },
};

// The client area lays out the title across its top and the photograph
// centred on the window's outer size.
class Client : public QWidget
{
public:
    Client(const QImage &photograph, QWidget *parent)
        : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);

        Photograph = new QLabel(this);
        Photograph->setPixmap(QPixmap::fromImage(photograph));
        Photograph->resize(photograph.size());

        Title = new QLabel(QStringLiteral("QRV-PIN-40 Series Settings Program"), this);
        Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(18);
        font.setBold(true);
        Title->setFont(font);
    }

    QLabel *Photograph;
    QLabel *Title;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        Title->setGeometry(0, 0, width(), Title->fontMetrics().height());
        const QSize outer = window()->frameGeometry().size();
        Photograph->move((outer.width() - Photograph->width()) / 2, (outer.height() - Photograph->height()) / 2);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    window.setFont(font);
    for (const MenuData &data : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromUtf8(data.title));
        for (const char *entry : data.entries)
            menu->addAction(QString::fromUtf8(entry));
    }

    const QImage photograph = JpegLoader::fromResource(QStringLiteral(":/board.jpg"))
                                  .scaled(600, 661, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto *client = new Client(photograph, &window);
    window.setCentralWidget(client);

    QWidget tools(&window, Qt::Tool);
    tools.setWindowTitle(QStringLiteral("Technical Support"));
    tools.setGeometry(0, 0, 321, 137);
    (new QLabel(QStringLiteral("There are several ways to get technical support."), &tools))->setGeometry(8, 8, 305, 17);
    (new QLabel(QStringLiteral("You can call us for any of your product questions."), &tools))->setGeometry(8, 32, 305, 17);
    (new QPushButton(QStringLiteral("Start"), &tools))->setGeometry(84, 105, 73, 25);
    (new QPushButton(QStringLiteral("Close"), &tools))->setGeometry(165, 105, 73, 25);

    StartProbe::Watch(&window, [client]() -> QList<const QWidget *> {
        if (!StartProbe::CentredOnWindow(client->Photograph))
            return {};
        return { client->Title, client->Photograph };
    });
    window.showMaximized();
    return application.exec();
}
