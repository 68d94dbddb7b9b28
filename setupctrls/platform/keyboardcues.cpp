// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "keyboardcues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The keys that move about a window, and a mnemonic's Alt.
bool Navigates(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Alt:
        return true;
    default:
        return event->modifiers() & Qt::AltModifier;
    }
}

} // namespace

KeyboardCues::KeyboardCues()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardCues *KeyboardCues::Instance()
{
    static KeyboardCues *instance = new KeyboardCues;
    return instance;
}

bool KeyboardCues::LastInputFromKeyboard()
{
    return Instance()->m_FromKeyboard;
}

bool KeyboardCues::Shown(const QWidget *widget)
{
    return widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void KeyboardCues::Opened(QWidget *window)
{
    Instance()->Set(window->window(), LastInputFromKeyboard());
}

void KeyboardCues::Set(QWidget *window, bool shown)
{
    if (window->testAttribute(Qt::WA_KeyboardFocusChange) == shown)
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    // The style draws its focus frames as the widgets are next painted.
    window->update();
    emit changed(window);
}

// A pointer's buttons and wheel count wherever they are delivered; its
// moves only as they reach a window from the window system, since Qt sends
// the widgets beneath a pointer that has not moved enter and move events
// of its own whenever they are shown, moved or hidden.
bool KeyboardCues::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_FromKeyboard = true;
        if (watched->isWidgetType() && Navigates(static_cast<QKeyEvent *>(event)))
            Set(static_cast<QWidget *>(watched)->window(), true);
        break;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        m_FromKeyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (event->spontaneous())
            m_FromKeyboard = false;
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        if (watched->isWindowType())
            m_FromKeyboard = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
