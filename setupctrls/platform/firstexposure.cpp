// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "firstexposure.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

// Owned by the receiver, so that it goes with it; it goes by itself once
// it has posted.
class ExposureWatch : public QObject
{
public:
    ExposureWatch(QWindow *window, QObject *receiver, QEvent::Type type)
        : QObject(receiver)
        , m_Type(type)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QCoreApplication::postEvent(parent(), new QEvent(m_Type), Qt::LowEventPriority);
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type m_Type;
};

} // namespace

void FirstExposure::PostAfter(QWindow *window, QObject *receiver, QEvent::Type type)
{
    new ExposureWatch(window, receiver, type);
}
