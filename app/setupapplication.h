// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef SETUPAPPLICATION_H
#define SETUPAPPLICATION_H

#include <QApplication>

// The application object. An exception that escapes an event handler is
// shown in the standard error message box and the event loop goes on. The
// board's own controls answer assistive technology from its start.
class SetupApplication : public QApplication
{
    Q_OBJECT

public:
    SetupApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

#endif
