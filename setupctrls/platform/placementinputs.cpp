// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "placementinputs.h"

#include "clientarea.h"
#include "firstexposure.h"
#include "screenwatch.h"
#include "windowframe.h"

#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#include <utility>

PlacementInputs::PlacementInputs(QWidget *mainForm)
    : QObject(mainForm)
    , m_MainForm(mainForm)
{
    setObjectName(QStringLiteral("PlacementInputs"));
    mainForm->installEventFilter(this);
    FollowClientArea();
    connect(ScreenWatch::Instance(), &ScreenWatch::changed, this, &PlacementInputs::Outdated);
    if (mainForm->isVisible())
        WindowFrame::Watch(mainForm);
}

const QEvent::Type PlacementInputs::WatchFrameEvent = QEvent::Type(QEvent::registerEventType());

bool PlacementInputs::event(QEvent *event)
{
    if (event->type() != WatchFrameEvent)
        return QObject::event(event);
    if (m_MainForm->isVisible())
        WindowFrame::Watch(m_MainForm);
    return true;
}

PlacementInputs *PlacementInputs::Of(QWidget *mainForm)
{
    auto *inputs = mainForm->findChild<PlacementInputs *>(QStringLiteral("PlacementInputs"), Qt::FindDirectChildrenOnly);
    return inputs ? inputs : new PlacementInputs(mainForm);
}

// The client area and what scrolls inside it: their sizes are what the
// board is centred on, and the content moves as it is scrolled.
void PlacementInputs::FollowClientArea()
{
    const auto *mainWindow = qobject_cast<const QMainWindow *>(m_MainForm);
    Follow(m_Client, mainWindow ? mainWindow->centralWidget() : nullptr);
    Follow(m_Content, ClientArea::Of(m_MainForm));
}

void PlacementInputs::Follow(QPointer<QWidget> &followed, QWidget *widget)
{
    if (widget == followed)
        return;
    if (followed)
        followed->removeEventFilter(this);
    followed = widget;
    if (followed)
        followed->installEventFilter(this);
    Outdated();
}

bool PlacementInputs::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_MainForm) {
        // The manager's word on the frame comes only to a window it was
        // asked for, and a restored window's frame may not be the
        // maximized one's: the main window is watched from its first
        // showing on, once it has been painted, so that its first frame
        // does not wait for the server.
        if (type == QEvent::Show) {
            QWindow *handle = m_MainForm->windowHandle();
            if (handle && !handle->isExposed())
                FirstExposure::PostAfter(handle, this, WatchFrameEvent);
            else
                WindowFrame::Watch(m_MainForm);
        }
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize
            || type == QEvent::WindowStateChange || type == WindowFrame::ExtentsChange)
            Outdated();
        if (type == QEvent::ChildAdded || type == QEvent::ChildRemoved || type == QEvent::LayoutRequest)
            FollowClientArea();
    } else if ((watched == m_Content || watched == m_Client)
               && (type == QEvent::Move || type == QEvent::Resize)) {
        Outdated();
    }
    return QObject::eventFilter(watched, event);
}

// Several changes come together as a window is moved, resized or
// maximized: they are read once, when they have all arrived, or before,
// when asked, and told once.
void PlacementInputs::Outdated()
{
    m_Outdated = true;
    Tell();
}

void PlacementInputs::Tell()
{
    if (m_TellQueued)
        return;
    m_TellQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_TellQueued = false;
        if (m_Outdated)
            Read();
        if (std::exchange(m_Untold, false))
            emit changed();
    }, Qt::QueuedConnection);
}

const WindowPlacement::PlacementState &PlacementInputs::State()
{
    if (m_Outdated)
        Read();
    return m_State;
}

void PlacementInputs::Read()
{
    m_Outdated = false;
    WindowPlacement::PlacementState state{ ScreenWatch::Monitors(), ReadMainForm() };
    state.main.maximizedInset = m_State.main.maximizedInset;
    state.main = WindowPlacement::Learnt(state.monitors, state.main);
    if (state == m_State)
        return;
    m_State = state;
    m_Untold = true;
    Tell();
}

WindowPlacement::MainFormState PlacementInputs::ReadMainForm() const
{
    WindowPlacement::MainFormState main;
    main.monitor = ScreenWatch::IndexOf(m_MainForm->screen());
    main.minimized = m_MainForm->isMinimized();
    // Until the window is on the screen, Qt's knowledge is all there is,
    // and asking the window system would make its native window early;
    // from then on the window system's word is the latest.
    const QWindow *handle = m_MainForm->windowHandle();
    QMargins frame;
    if (m_MainForm->isVisible() && handle && handle->isExposed()) {
        const std::optional<QMargins> maximizedFrame = WindowFrame::MaximizedMargins(m_MainForm);
        main.maximized = maximizedFrame.has_value();
        frame = maximizedFrame.value_or(WindowFrame::Margins(m_MainForm));
        main.frame = WindowFrame::OuterGeometry(m_MainForm);
    } else {
        main.maximized = m_MainForm->isMaximized();
        main.frame = m_MainForm->frameGeometry();
        const QRect client = m_MainForm->geometry();
        frame = QMargins(client.left() - main.frame.left(), client.top() - main.frame.top(),
                         main.frame.right() - client.right(), main.frame.bottom() - client.bottom());
    }

    const QWidget *client = m_Client ? m_Client.data() : m_MainForm;
    const QWidget *content = m_Content && client->isAncestorOf(m_Content) ? m_Content.data() : client;
    main.clientInset = QPoint(frame.left(), frame.top()) + client->mapTo(m_MainForm, QPoint(0, 0));
    main.scroll = -content->mapTo(client, QPoint(0, 0));
    main.content = content->size();
    main.inView = client->size();
    return main;
}
