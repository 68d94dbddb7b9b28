// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "startprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

double MillisecondsSinceSpawn()
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    const qint64 spawned = qgetenv("SETUP_BENCH_SPAWNED_NS").toLongLong();
    return double(now - spawned) / 1e6;
}

QRect RectInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

class FinalFrame : public QObject
{
public:
    FinalFrame(QWidget *window, StartProbe::FinalWidgets finalWidgets)
        : QObject(window), m_Window(window), m_FinalWidgets(std::move(finalWidgets))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_Window)
            return false;
        // Where the widget stands as its paint starts: a widget that moves
        // itself while it paints is painted at the new place only by a
        // later pass.
        m_PaintedAt.insert(widget, RectInWindow(widget));
        if (widget == m_Window && Maximized())
            m_FirstPassMaximized = true;
        if (!m_PassPending) {
            m_PassPending = true;
            // The widgets of one pass are painted and the result flushed
            // to the screen together; a queued call runs after that.
            QMetaObject::invokeMethod(this, &FinalFrame::PassEnded, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool Maximized() const
    {
        return m_Window->frameGeometry().size() == m_Window->screen()->availableGeometry().size();
    }

    bool PaintedWhereItStands(const QWidget *widget) const
    {
        const auto painted = m_PaintedAt.constFind(widget);
        return widget->isVisible() && painted != m_PaintedAt.cend() && *painted == RectInWindow(widget);
    }

    void PassEnded()
    {
        m_PassPending = false;
        if (m_FirstPassMaximized && !m_FirstMaximized)
            m_FirstMaximized = MillisecondsSinceSpawn();
        if (!m_FirstMaximized || !Maximized())
            return;
        const QList<const QWidget *> widgets = m_FinalWidgets();
        if (widgets.isEmpty())
            return;
        for (const QWidget *widget : widgets) {
            if (!PaintedWhereItStands(widget))
                return;
        }
        const double final = MillisecondsSinceSpawn();
        QCoreApplication::instance()->removeEventFilter(this);
        std::printf("%.3f %.3f\n", *m_FirstMaximized, final);
        std::fflush(stdout);
        const QString framePath = qEnvironmentVariable("SETUP_BENCH_FRAME");
        if (!framePath.isEmpty())
            m_Window->screen()->grabWindow(0).save(framePath, "PNG");
        QCoreApplication::exit(0);
    }

    QWidget *m_Window;
    StartProbe::FinalWidgets m_FinalWidgets;
    QHash<const QWidget *, QRect> m_PaintedAt;
    bool m_FirstPassMaximized = false;
    std::optional<double> m_FirstMaximized;
    bool m_PassPending = false;
};

} // namespace

void StartProbe::Watch(QWidget *window, FinalWidgets finalWidgets)
{
    new FinalFrame(window, std::move(finalWidgets));
}

bool StartProbe::CentredOnWindow(const QWidget *widget)
{
    const QSize outer = widget->window()->frameGeometry().size();
    return widget->pos() == QPoint((outer.width() - widget->width()) / 2, (outer.height() - widget->height()) / 2);
}
