// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// The floor for the start-up figures: the program's content built plainly
// (see FloorMainWindow), with the photograph decoded and scaled on one
// thread and the font list read on another while the window is built, as
// the program does.
#include "floorboard.h"
#include "floormainwindow.h"
#include "jpegloader.h"
#include "startprobe.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

#include <future>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::future<QImage> photograph = std::async(std::launch::async, [] {
        return JpegLoader::fromResource(QStringLiteral(":/board.jpg"))
            .scaled(600, 661, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    const std::future<void> fontList = std::async(std::launch::async, [] { QFontDatabase::families(); });

    FloorMainWindow window(std::move(photograph));
    StartProbe::Watch(
        &window,
        [&window]() -> QList<const QWidget *> {
            if (!StartProbe::CentredOnWindow(window.Board()))
                return {};
            return { window.Title(), window.Board() };
        },
        [&window] { return window.InstructionsWindow(); });
    window.showMaximized();
    return application.exec();
}
