// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// Spawned by the bench in a private X server with a window manager: the
// pointer enters "External Power" (a panel with a jumper and radio buttons
// moves into its popup at the popup's creation) until the popup has been
// painted, beside the floor: a tooltip of the popup's size, shown from the
// same enter event. The first time needs a highlight that has never opened
// its popup, so each such run has a main window of its own; again runs on
// one window whose popup is closed by the pointer leaving. Prints the
// medians of popup and tooltip, first time, then again.
#include "boardpagewindow.h"
#include "figure.h"
#include "pointerposition.h"
#include "setupapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tpopupform.h"

#include <QApplication>
#include <QEnterEvent>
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

// Notes when a window of the kind watched has had a paint pass: the queued
// call runs once the pass, children and flush included, is over.
class Painted : public QObject
{
public:
    explicit Painted(const char *className)
        : m_ClassName(className)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool done = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_Pending && watched->inherits(m_ClassName)) {
            m_Pending = true;
            QMetaObject::invokeMethod(this, [this] { done = true; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char *m_ClassName;
    bool m_Pending = false;
};

double EnterUntilPainted(QWidget *spot, const char *windowClass)
{
    Painted watch(windowClass);
    const auto start = std::chrono::steady_clock::now();
    QEnterEvent enter(QPointF(1, 1), spot->mapTo(spot->window(), QPointF(1, 1)), spot->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(spot, &enter);
    while (!watch.done) {
        if (MillisecondsSince(start) > 10000)
            throw std::runtime_error(std::string(windowClass) + " was never painted");
        QCoreApplication::processEvents();
    }
    return MillisecondsSince(start);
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

struct Times
{
    QList<double> popup;
    QList<double> tip;
};

// The popup is the program's side of the comparison, the tooltip the floor.
void MeasurePair(int round, TBoardHighlight *highlight, TipSpot *spot, Times &times)
{
    const auto popup = [&] {
        times.popup.append(EnterUntilPainted(highlight, "TPopupForm"));
        Leave(highlight);
    };
    const auto tip = [&] {
        times.tip.append(EnterUntilPainted(spot, "QTipLabel"));
        HideTip(highlight->window());
    };
    InTurns(round, popup, tip);
}

} // namespace

int main(int argc, char *argv[])
{
    SetupApplication application(argc, argv);
    const PointerPosition::ScopedSource farAway([] { return QPoint(-10000, -10000); });

    try {
        QSize popupSize;
        {
            const std::unique_ptr<TMainForm> form = ShownMainForm();
            Settle(form.get());
            EnterUntilPainted(form->PowerHighlight, "TPopupForm");
            popupSize = form->PowerHighlight->Popup()->size();
            Leave(form->PowerHighlight);
        }

        Times first;
        for (int i = 0; i < FirstTimes; ++i) {
            const std::unique_ptr<TMainForm> form = ShownMainForm();
            auto *spot = new TipSpot(popupSize, form->PowerHighlight);
            Settle(form.get());
            MeasurePair(i, form->PowerHighlight, spot, first);
        }

        const std::unique_ptr<TMainForm> form = ShownMainForm();
        auto *spot = new TipSpot(popupSize, form->PowerHighlight);
        Settle(form.get());
        Times again;
        MeasurePair(0, form->PowerHighlight, spot, again);
        again = {};
        for (int i = 0; i < Reshows; ++i)
            MeasurePair(i, form->PowerHighlight, spot, again);

        std::printf("%.3f %.3f %.3f %.3f\n", Median(first.popup), Median(first.tip), Median(again.popup),
                    Median(again.tip));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_popup_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
