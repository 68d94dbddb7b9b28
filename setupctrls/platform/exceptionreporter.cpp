// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "exceptionreporter.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString messageOf(std::exception_ptr exception)
{
    try {
        // Rethrows only to learn the type: a std::exception's text is decoded from the local 8-bit
        // encoding, anything else gets a fixed translated message.
        std::rethrow_exception(exception);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QApplication::translate("ExceptionReporter", "An unknown error occurred.");
    }
}

void showStandardBox(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

} // namespace

ExceptionReporter::Box &ExceptionReporter::box()
{
    // A function-local static, so that ScopedBox can replace it and put back the previous box when
    // it goes.
    static Box current;
    return current;
}

void ExceptionReporter::HandleException(std::exception_ptr exception)
{
    if (!exception)
        return;
    const QString message = messageOf(exception);
    // An empty box counts as unset, so the standard critical box is shown over the active window.
    if (box())
        box()(message);
    else
        showStandardBox(message);
}
