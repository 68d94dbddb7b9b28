// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TAPPLICATION_H
#define TAPPLICATION_H

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QObject;

// What the program needs of an application object beyond QApplication: the
// main window it registered, and an idle event raised whenever the event
// loop has run out of work and is about to wait.
class TApplication
{
public:
    // The handler may clear done to be called again at once instead of
    // waiting for the next event; done starts true.
    using TIdleEvent = std::function<void(QObject *sender, bool &done)>;

    static QMainWindow *MainForm();
    static void SetMainForm(QMainWindow *mainForm);

    static const TIdleEvent &OnIdle();
    // An empty handler unassigns the event.
    static void SetOnIdle(TIdleEvent handler);

    // Registers a main window for the guard's lifetime; the one registered
    // before comes back when it goes, unless that window is gone by then.
    class ScopedMainForm
    {
    public:
        explicit ScopedMainForm(QMainWindow *mainForm) : m_Previous(MainForm()) { SetMainForm(mainForm); }
        ~ScopedMainForm() { SetMainForm(m_Previous); }
        Q_DISABLE_COPY_MOVE(ScopedMainForm)

    private:
        QPointer<QMainWindow> m_Previous;
    };

    // Assigns the idle event for the guard's lifetime and then puts back
    // the handler from before, whatever was assigned in between: a window
    // that assigns its own handler cannot leave it behind.
    class ScopedOnIdle
    {
    public:
        explicit ScopedOnIdle(TIdleEvent handler) : m_Previous(OnIdle()) { SetOnIdle(std::move(handler)); }
        ~ScopedOnIdle() { SetOnIdle(std::move(m_Previous)); }
        Q_DISABLE_COPY_MOVE(ScopedOnIdle)

    private:
        TIdleEvent m_Previous;
    };
};

#endif
