// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// Context for the start-up figures: a Qt Widgets program that shows one
// empty maximized window, which mostly measures loading Qt.
#include "startprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    StartProbe::Watch(&window, [&window] { return QList<const QWidget *>{ &window }; });
    window.showMaximized();
    return application.exec();
}
