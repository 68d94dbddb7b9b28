// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "exceptionreporter.h"
#include "setupapplication.h"

#include <QtTest>

#include <optional>

#include <stdexcept>

namespace {

// A user event type that ThrowingObject::event answers with a throw.
const QEvent::Type Poke = QEvent::Type(QEvent::User + 1);

// Throws from its own handlers only: an exception that crosses Qt's
// forwarding of input events leaves the event copies Qt made on the way.
class ThrowingObject : public QObject
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == Poke)
            throw std::runtime_error("Poked too hard");
        return QObject::event(event);
    }
    // Throws an int rather than a std::exception, so there is no what() text; the test expects the
    // generic message for this case.
    void timerEvent(QTimerEvent *) override { throw 42; }
};

} // namespace

class tst_SetupApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exceptionInHandlerIsShownAndLoopGoesOn();
    void unknownExceptionIsShownToo();

private:
    QStringList messages;
    // Held in an optional so that init can build a fresh box for each test and cleanup can destroy
    // it.
    std::optional<ExceptionReporter::ScopedBox> box;
};

void tst_SetupApplication::init()
{
    messages.clear();
    // Each message the box would show is appended to messages, where the tests compare it.
    box.emplace([this](const QString &message) { messages << message; });
}

void tst_SetupApplication::cleanup()
{
    box.reset();
}

void tst_SetupApplication::exceptionInHandlerIsShownAndLoopGoesOn()
{
    ThrowingObject object;
    // Posted, not sent, so the throw happens inside the event loop that QTRY_COMPARE spins.
    QCoreApplication::postEvent(&object, new QEvent(Poke));
    QTRY_COMPARE(messages, QStringList("Poked too hard"));

    bool later = false;
    // A zero-delay timer that still fires shows that the loop keeps running after the exception.
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
}

void tst_SetupApplication::unknownExceptionIsShownToo()
{
    ThrowingObject object;
    // The 1 ms timer throws on every tick and may add several messages before killTimer, so only
    // the first is compared.
    const int id = object.startTimer(1);
    QTRY_VERIFY(!messages.isEmpty());
    object.killTimer(id);
    QCOMPARE(messages.first(), QString("An unknown error occurred."));
}

int main(int argc, char *argv[])
{
    // The application object must exist before qExec, so that the tests' events are delivered
    // through it.
    SetupApplication application(argc, argv);
    tst_SetupApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_setupapplication.moc"
