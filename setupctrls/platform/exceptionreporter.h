// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef EXCEPTIONREPORTER_H
#define EXCEPTIONREPORTER_H

#include <QScopedValueRollback>
#include <QString>

#include <exception>
#include <functional>

// The application's standard error message box. Every place where an
// exception could escape into the event loop (event handlers, the idle hook,
// timer ticks) hands it here, the user sees its message, and the loop goes on.
class ExceptionReporter
{
public:
    using Box = std::function<void(const QString &message)>;

    static void HandleException(std::exception_ptr exception);

    // For its lifetime messages go to the given box instead of the one
    // before it, so that tests can record them instead of meeting a modal
    // box. An empty box is the standard one.
    class ScopedBox
    {
    public:
        explicit ScopedBox(Box replacement) : m_Rollback(box(), std::move(replacement)) {}

    private:
        QScopedValueRollback<Box> m_Rollback;
    };

private:
    static Box &box();
};

#endif
