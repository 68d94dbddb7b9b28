// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "exceptionreporter.h"
#include "idleloop.h"
#include "tapplication.h"

#include <QtTest>
#include <QMainWindow>

#include <stdexcept>

// These tests check when TApplication calls the idle handler, how the handler's done flag drives
// the loop, and what happens to an exception thrown from the handler.
class tst_TApplication : public QObject
{
    Q_OBJECT

private slots:
    void idleWaitsForShownMainForm();
    void clearingDoneAsksForMoreIdleCalls();
    void exceptionFromIdleHandlerIsReported();
};

void tst_TApplication::idleWaitsForShownMainForm()
{
    int calls = 0;
    QObject *sender = nullptr;
    bool doneOnEntry = false;
    // The handler records how often it ran, who sent the call and the value of done on entry.
    const TApplication::ScopedOnIdle idle([&](QObject *s, bool &done) {
        ++calls;
        sender = s;
        doneOnEntry = done;
    });

    QVERIFY(RunEventLoopUntilIdle());
    // With no main form, two idle waits pass without a call.
    QCOMPARE(calls, 0);

    QMainWindow mainForm;
    const TApplication::ScopedMainForm registered(&mainForm);
    QCOMPARE(TApplication::MainForm(), &mainForm);
    QVERIFY(RunEventLoopUntilIdle());
    // A registered main form that is not shown still gives no call.
    QCOMPARE(calls, 0);

    mainForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm));
    QVERIFY(RunEventLoopUntil([&] { return calls > 0; }));
    QCOMPARE(sender, QCoreApplication::instance());
    // The done flag comes in set, so a handler that leaves it alone gets no immediate repeat.
    QVERIFY(doneOnEntry);

    TApplication::SetOnIdle(nullptr);
    QVERIFY(!TApplication::OnIdle());
    const int callsBefore = calls;
    QVERIFY(RunEventLoopUntilIdle());
    // With the handler cleared, two more idle waits give no call.
    QCOMPARE(calls, callsBefore);
}

// With done cleared the loop comes straight back instead of sleeping until
// the next event, here a timer two seconds away.
void tst_TApplication::clearingDoneAsksForMoreIdleCalls()
{
    QMainWindow mainForm;
    const TApplication::ScopedMainForm registered(&mainForm);
    mainForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm));

    QEventLoop loop;
    int calls = 0;
    const TApplication::ScopedOnIdle idle([&](QObject *, bool &done) {
        // The first four calls clear done to ask for another call, and the fifth ends the loop.
        if (++calls < 5)
            done = false;
        else
            loop.quit();
    });
    // This is the fallback that would end the loop if repeated calls waited for an event.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();

    QCOMPARE(calls, 5);
    // Staying well under 1000 ms shows that the five calls did not wait for the two-second timer.
    QVERIFY2(elapsed.elapsed() < 1000, QByteArray::number(elapsed.elapsed()));
}

void tst_TApplication::exceptionFromIdleHandlerIsReported()
{
    QStringList reported;
    // Reports go to this list instead of a message box while the scope lasts.
    const ExceptionReporter::ScopedBox box([&](const QString &message) { reported << message; });
    QMainWindow mainForm;
    const TApplication::ScopedMainForm registered(&mainForm);
    mainForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm));

    int calls = 0;
    const TApplication::ScopedOnIdle idle([&](QObject *, bool &) {
        ++calls;
        // The handler clears itself before throwing, so the throw happens once.
        TApplication::SetOnIdle(nullptr);
        throw std::runtime_error("idle failed");
    });
    QVERIFY(RunEventLoopUntil([&] { return !reported.isEmpty(); }));
    QCOMPARE(reported, QStringList{"idle failed"});

    bool loopGoesOn = false;
    QTimer::singleShot(0, [&] { loopGoesOn = true; });
    // A zero-time timer that still fires shows the loop kept running after the exception; calls
    // staying 1 shows the handler was not run again.
    QVERIFY(RunEventLoopUntil([&] { return loopGoesOn; }));
    QCOMPARE(calls, 1);
}

QTEST_MAIN(tst_TApplication)
#include "tst_tapplication.moc"
