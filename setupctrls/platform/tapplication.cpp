// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"

#include "exceptionreporter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

namespace {

QPointer<QMainWindow> &mainForm()
{
    static QPointer<QMainWindow> form;
    return form;
}

TApplication::TIdleEvent &idleHandler()
{
    static TApplication::TIdleEvent handler;
    return handler;
}

// Idle work waits until the main window has been shown: the supporter's
// build reads the window and its menu bar. It need not wait for the window
// to be painted. The first time the loop comes round after the showing,
// all that the first paint still waits for is the window system and the
// photograph, which is being decoded on a thread of its own; work done
// then fills that wait, and what it adds to the window (the supporter's
// title) is painted in the same pass as the rest instead of in one more.
bool mainFormShown()
{
    const QMainWindow *form = mainForm();
    return form && form->isVisible();
}

void raiseIdle()
{
    if (!idleHandler() || !mainFormShown())
        return;

    // A copy, because the handler may unassign itself while it runs.
    const TApplication::TIdleEvent handler = idleHandler();
    bool done = true;
    try {
        handler(QCoreApplication::instance(), done);
    } catch (...) {
        ExceptionReporter::HandleException(std::current_exception());
    }
    if (!done)
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())->wakeUp();
}

void connectToEventLoop()
{
    static QMetaObject::Connection connection;
    if (connection)
        return;
    QCoreApplication *application = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(application->thread());
    connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                  application, raiseIdle);
}

} // namespace

QMainWindow *TApplication::MainForm()
{
    return mainForm();
}

void TApplication::SetMainForm(QMainWindow *form)
{
    mainForm() = form;
}

const TApplication::TIdleEvent &TApplication::OnIdle()
{
    return idleHandler();
}

void TApplication::SetOnIdle(TIdleEvent handler)
{
    idleHandler() = std::move(handler);
    if (idleHandler())
        connectToEventLoop();
}
