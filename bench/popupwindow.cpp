// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// Spawned by the bench in a private X server with a window manager: the
// pointer enters "External Power" (a panel with a jumper and radio buttons
// moves into its popup at the popup's creation) until the popup has been
// painted, beside two floors shown from the same enter event: a tooltip of
// the popup's size, and a plain tool window of the popup's size and place
// with the popup's other controls, which the window manager frames as it
// frames the popup. The first time needs a highlight that has never opened
// its popup, so each such run has a main window of its own; again runs on
// one window whose popup is closed by the pointer leaving. Prints the
// medians of popup, tooltip and tool window, first time, then again.
#include "boardpagewindow.h"
#include "figure.h"
#include "pointerposition.h"
#include "setupapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tpopupform.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QToolTip>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int FirstTimes = 21;
constexpr int Reshows = 51;

QWidget *ShownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Answers the pointer entering it as a plain program would, with a tooltip.
class TipSpot : public QWidget
{
public:
    TipSpot(const QSize &tipSize, TBoardHighlight *beside)
        : QWidget(beside->parentWidget()), m_TipSize(tipSize)
    {
        setGeometry(beside->geometry());
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        QToolTip::showText(event->globalPosition().toPoint(), QStringLiteral("External Power"), this);
        if (QWidget *tip = ShownTip())
            tip->resize(m_TipSize);
    }

private:
    QSize m_TipSize;
};

// Answers the pointer entering it as a plain program would answer it with
// a window: a tool window, built the first time, shown and given the
// keyboard like the popup, and hidden when the pointer leaves.
class ToolWindowSpot : public QWidget
{
public:
    ToolWindowSpot(const QRect &windowGeometry, TBoardHighlight *beside)
        : QWidget(beside->parentWidget()), m_WindowGeometry(windowGeometry),
          m_Text(beside->RadioPanel()->Lines().join(u'\n'))
    {
        setGeometry(beside->geometry());
    }

    QWidget *Window() const { return m_Window; }

protected:
    void enterEvent(QEnterEvent *) override
    {
        if (!m_Window)
            Build();
        m_Window->show();
        m_Window->activateWindow();
    }

    void leaveEvent(QEvent *) override
    {
        if (m_Window)
            m_Window->hide();
    }

private:
    void Build()
    {
        m_Window = new QWidget(window(), Qt::Tool);
        m_Window->setWindowTitle(QStringLiteral("External Power"));
        // In the main window's font, like the popup.
        m_Window->setFont(window()->font());
        auto *column = new QVBoxLayout(m_Window);
        auto *text = new QPlainTextEdit(m_Text, m_Window);
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        column->addWidget(text, 1);
        auto *buttons = new QHBoxLayout;
        for (const QString &caption : { QStringLiteral("Previous"), QStringLiteral("Next"), QStringLiteral("Done") })
            buttons->addWidget(new QPushButton(caption, m_Window));
        column->addLayout(buttons);
        column->addWidget(new QStatusBar(m_Window));
        m_Window->resize(m_WindowGeometry.size());
        m_Window->move(m_WindowGeometry.topLeft());
    }

    QRect m_WindowGeometry; // the frame's top left and the client size
    QString m_Text;
    QWidget *m_Window = nullptr;
};

// Notes when a window of the kind watched has had a paint pass: the queued
// call runs once the pass, children and flush included, is over.
class Painted : public QObject
{
public:
    explicit Painted(std::function<bool(const QWidget *window)> watched)
        : m_Watched(std::move(watched))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool done = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_Pending && watched->isWidgetType()
            && m_Watched(static_cast<QWidget *>(watched)->window())) {
            m_Pending = true;
            QMetaObject::invokeMethod(this, [this] { done = true; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget *window)> m_Watched;
    bool m_Pending = false;
};

bool WindowOfClass(const QWidget *window, const char *className)
{
    return window->inherits(className);
}

double EnterUntilPainted(QWidget *spot, const char *what, const std::function<bool(const QWidget *)> &watched)
{
    Painted watch(watched);
    const auto start = std::chrono::steady_clock::now();
    QEnterEvent enter(QPointF(1, 1), spot->mapTo(spot->window(), QPointF(1, 1)), spot->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(spot, &enter);
    while (!watch.done) {
        if (MillisecondsSince(start) > 10000)
            throw std::runtime_error(std::string(what) + " was never painted");
        QCoreApplication::processEvents();
    }
    return MillisecondsSince(start);
}

double EnterUntilPainted(QWidget *spot, const char *windowClass)
{
    return EnterUntilPainted(spot, windowClass,
                             [windowClass](const QWidget *window) { return WindowOfClass(window, windowClass); });
}

// What the window system still has to say about the last run is not
// counted in the next one, and no late activation of the main window hides
// the next tooltip as soon as it is shown.
void Settle(QWidget *mainWindow)
{
    const auto start = std::chrono::steady_clock::now();
    // The window manager does not always give the focus back to the main
    // window when the popup closes.
    if (!mainWindow->isActiveWindow())
        mainWindow->activateWindow();
    while (MillisecondsSince(start) < 20 || (!mainWindow->isActiveWindow() && MillisecondsSince(start) < 2000)) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

// The pointer leaves for a place outside the popup, which closes it.
void Leave(TBoardHighlight *highlight)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(highlight, &leave);
    Settle(highlight->window());
    if (!highlight->Popup() || highlight->Popup()->isVisible() || highlight->Lit())
        throw std::runtime_error("the popup did not close when the pointer left");
}

void HideTip(QWidget *mainWindow)
{
    QWidget *tip = ShownTip();
    if (!tip)
        throw std::runtime_error("the tooltip was not shown");
    // As the tooltip does itself once its hiding delay is over.
    tip->close();
    delete tip;
    Settle(mainWindow);
}

void HideToolWindow(ToolWindowSpot *spot)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(spot, &leave);
    Settle(spot->window());
    if (spot->Window()->isVisible())
        throw std::runtime_error("the tool window did not close when the pointer left");
}

struct Times
{
    QList<double> popup;
    QList<double> tip;
    QList<double> toolWindow;
};

struct Spots
{
    TBoardHighlight *highlight;
    TipSpot *tip;
    ToolWindowSpot *toolWindow;
};

// The popup is the program's side of the comparison, the tooltip and the
// tool window the floors.
void MeasureRound(int round, const Spots &spots, Times &times)
{
    const auto popup = [&] {
        times.popup.append(EnterUntilPainted(spots.highlight, "TPopupForm"));
        Leave(spots.highlight);
    };
    const auto tip = [&] {
        times.tip.append(EnterUntilPainted(spots.tip, "QTipLabel"));
        HideTip(spots.highlight->window());
    };
    const auto toolWindow = [&] {
        times.toolWindow.append(EnterUntilPainted(spots.toolWindow, "the tool window",
                                                  [&](const QWidget *window) {
                                                      return window == spots.toolWindow->Window();
                                                  }));
        HideToolWindow(spots.toolWindow);
    };
    InTurns(round, { popup, tip, toolWindow });
}

// Over a fresh main window, ready to be pointed at.
Spots SpotsOn(TMainForm &form, const QSize &popupSize, const QRect &popupGeometry)
{
    Spots spots{ form.PowerHighlight, new TipSpot(popupSize, form.PowerHighlight),
                 new ToolWindowSpot(popupGeometry, form.PowerHighlight) };
    Settle(&form);
    return spots;
}

} // namespace

int main(int argc, char *argv[])
{
    SetupApplication application(argc, argv);
    const PointerPosition::ScopedSource farAway([] { return QPoint(-10000, -10000); });

    try {
        QSize popupSize;
        QRect popupGeometry; // the frame's top left and the client size
        {
            const std::unique_ptr<TMainForm> form = ShownMainForm();
            Settle(form.get());
            EnterUntilPainted(form->PowerHighlight, "TPopupForm");
            const TPopupForm *popup = form->PowerHighlight->Popup();
            popupSize = popup->size();
            popupGeometry = QRect(popup->OuterGeometry().topLeft(), popup->size());
            Leave(form->PowerHighlight);
        }

        Times first;
        for (int i = 0; i < FirstTimes; ++i) {
            const std::unique_ptr<TMainForm> form = ShownMainForm();
            MeasureRound(i, SpotsOn(*form, popupSize, popupGeometry), first);
        }

        const std::unique_ptr<TMainForm> form = ShownMainForm();
        const Spots spots = SpotsOn(*form, popupSize, popupGeometry);
        Times again;
        MeasureRound(0, spots, again);
        again = {};
        for (int i = 0; i < Reshows; ++i)
            MeasureRound(i, spots, again);

        std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", Median(first.popup), Median(first.tip),
                    Median(first.toolWindow), Median(again.popup), Median(again.tip), Median(again.toolWindow));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_popup_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
