// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef IDLELOOP_H
#define IDLELOOP_H

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// QTest's waits poll the event queue without ever letting the loop block,
// so they never reach an idle moment. This runs a real event loop, which
// blocks between events, until the condition holds or the time is up.
template<typename Condition>
bool RunEventLoopUntil(Condition condition, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(10);
    loop.exec();
    return condition();
}

// Runs the event loop until it has run out of work and waited for more the
// given number of times, each idle handler connected before the call having
// had its turn every time; a check that something did not happen can then
// rest on that instead of on a time that passed.
inline bool RunEventLoopUntilIdle(int times = 2)
{
    int waits = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()),
                         &QAbstractEventDispatcher::aboutToBlock, [&waits] { ++waits; });
    const bool reached = RunEventLoopUntil([&] { return waits >= times; });
    QObject::disconnect(counting);
    return reached;
}

#endif
