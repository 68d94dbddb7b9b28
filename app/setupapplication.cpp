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
    // The program asks for the native window of a support window or popup
    // before it is shown (to learn its frame from the manager), which marks
    // it native; Qt would then make its siblings native too, and the main
    // window's menu bar and client area would each become a window of their
    // own, mapped, exposed and flushed apart from the main window.
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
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
