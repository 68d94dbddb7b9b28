// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "setupapplication.h"

#include "boardaccessibility.h"
#include "exceptionreporter.h"

SetupApplication::SetupApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Settings"));
    setApplicationDisplayName(QString());
    setDesktopFileName(QStringLiteral(SETUP_APP_ID));
    BoardAccessibility::Install();
}

bool SetupApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ExceptionReporter::HandleException(std::current_exception());
        return false;
    }
}
