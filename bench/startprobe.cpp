// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "startprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// Both processes read the same steady clock: spawned at 1,000,000,000 ns and now 1,250,500,000 ns
// gives 250.5 ms.
double MillisecondsSinceSpawn()
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    const qint64 spawned = qgetenv("SETUP_BENCH_SPAWNED_NS").toLongLong();
    return double(now - spawned) / 1e6;
}

// Every thread's, the ones still running included.
double ProcessorMilliseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    // For example 1 s and 250,000,000 ns give 1,250 ms.
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

QRect RectInWindow(const QWidget *widget)
{
    // Measured against the top-level window, so a move of the widget or of any parent changes the
    // rectangle.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

void SaveScreen(const QWidget *window, const char *variable)
{
    const QString path = qEnvironmentVariable(variable);
    // grabWindow(0) grabs the whole screen, not just this window.
    if (!path.isEmpty())
        window->screen()->grabWindow(0).save(path, "PNG");
}

// Watches paints application-wide, folds the paints of one pass into one queued check, and reports
// once the final frame and any instructions window are painted; it is parented to the window.
class FinalFrame : public QObject
{
public:
    FinalFrame(QWidget *window, StartProbe::FinalWidgets finalWidgets, StartProbe::LaterWindow instructions)
        : QObject(window)
        , m_Window(window)
        , m_FinalWidgets(std::move(finalWidgets))
        , m_Instructions(std::move(instructions))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == m_Window) {
            // Where the widget stands as its paint starts: a widget that
            // moves itself while it paints is painted at the new place only
            // by a later pass.
            m_PaintedAt.insert(widget, RectInWindow(widget));
            if (widget == m_Window && Maximized())
                m_FirstPassMaximized = true;
            // The widgets of one pass are painted and the result flushed
            // to the screen together; a queued call runs after that.
            QueueOnce(m_MainPassPending, &FinalFrame::MainPassEnded);
        } else if (m_Instructions && widget->window() == m_Instructions()) {
            QueueOnce(m_InstructionsPassPending, &FinalFrame::InstructionsPassEnded);
        }
        return false;
    }

private:
    // The flag stays set until the queued handler runs, so the many paint events of one pass give
    // a single call.
    void QueueOnce(bool &pending, void (FinalFrame::*passEnded)())
    {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(this, passEnded, Qt::QueuedConnection);
    }

    bool Maximized() const
    {
        // Compares the frame, title bar included, with the screen minus its panels; position is
        // not checked.
        return m_Window->frameGeometry().size() == m_Window->screen()->availableGeometry().size();
    }

    bool PaintedWhereItStands(const QWidget *widget) const
    {
        const auto painted = m_PaintedAt.constFind(widget);
        // The last recorded paint rectangle must equal the current one, so a widget painted and
        // then moved fails until it is painted again.
        return widget->isVisible() && painted != m_PaintedAt.cend() && *painted == RectInWindow(widget);
    }

    void MainPassEnded()
    {
        m_MainPassPending = false;
        if (m_Final)
            return;
        // m_FirstPassMaximized is never cleared, so the first pass that saw a maximized paint sets
        // the time and later passes keep it.
        if (m_FirstPassMaximized && !m_FirstMaximized)
            m_FirstMaximized = MillisecondsSinceSpawn();
        if (!m_FirstMaximized || !Maximized())
            return;
        // An empty list means the window is not final yet; the check repeats after the next pass.
        const QList<const QWidget *> widgets = m_FinalWidgets();
        if (widgets.isEmpty())
            return;
        for (const QWidget *widget : widgets) {
            if (!PaintedWhereItStands(widget))
                return;
        }
        m_Final = MillisecondsSinceSpawn();
        // Read in the same handler as m_Final, so both describe the same moment.
        m_ProcessorAtFinal = ProcessorMilliseconds();
        SaveScreen(m_Window, "SETUP_BENCH_FRAME");
        ReportWhenDone();
    }

    void InstructionsPassEnded()
    {
        m_InstructionsPassPending = false;
        const QWidget *instructions = m_Instructions();
        if (m_InstructionsPainted || !instructions || !instructions->isVisible())
            return;
        m_InstructionsPainted = MillisecondsSinceSpawn();
        SaveScreen(m_Window, "SETUP_BENCH_INSTRUCTIONS_FRAME");
        ReportWhenDone();
    }

    void ReportWhenDone()
    {
        // The main and instructions windows can finish in either order, and whichever comes second
        // prints; without an instructions window the final frame alone is enough.
        if (!m_Final || (m_Instructions && !m_InstructionsPainted))
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        // For example "812.340 1203.117 950.002 1410.500" with an instructions window, three
        // numbers without.
        std::printf("%.3f %.3f %.3f", *m_FirstMaximized, *m_Final, m_ProcessorAtFinal);
        if (m_InstructionsPainted)
            std::printf(" %.3f", *m_InstructionsPainted);
        std::printf("\n");
        // Flushed before exit, because stdout to a pipe is fully buffered and the bench reads
        // until the pipe closes.
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget *m_Window;
    StartProbe::FinalWidgets m_FinalWidgets;
    StartProbe::LaterWindow m_Instructions;
    QHash<const QWidget *, QRect> m_PaintedAt;
    bool m_FirstPassMaximized = false;
    std::optional<double> m_FirstMaximized;
    std::optional<double> m_Final;
    double m_ProcessorAtFinal = 0;
    std::optional<double> m_InstructionsPainted;
    bool m_MainPassPending = false;
    bool m_InstructionsPassPending = false;
};

} // namespace

void StartProbe::Watch(QWidget *window, FinalWidgets finalWidgets, LaterWindow instructions)
{
    // Owned by the window through its QObject parent.
    new FinalFrame(window, std::move(finalWidgets), std::move(instructions));
}

bool StartProbe::CentredOnWindow(const QWidget *widget)
{
    const QSize outer = widget->window()->frameGeometry().size();
    // Integer halves: a 1,000 by 800 frame and a 600 by 400 widget put the widget at (200, 200);
    // pos() is relative to the parent widget.
    return widget->pos() == QPoint((outer.width() - widget->width()) / 2, (outer.height() - widget->height()) / 2);
}
