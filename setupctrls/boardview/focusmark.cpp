// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "focusmark.h"

#include "keyboardcues.h"

#include <QEvent>
#include <QPainter>

FocusMark *FocusMark::Attach(QWidget *control)
{
    return new FocusMark(control);
}

FocusMark::FocusMark(QWidget *control)
    : QWidget(control->parentWidget())
    , m_Control(control)
{
    setObjectName(control->objectName() + QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    connect(KeyboardCues::Instance(), &KeyboardCues::changed, this, [this](const QWidget *window) {
        if (m_Control && m_Control->window() == window)
            Follow();
    });
    Follow();
}

// Shown while the control has the focus and its window shows focus cues,
// over the control's rectangle, as that moves and grows with the window.
void FocusMark::Follow()
{
    if (!m_Control)
        return;
    setGeometry(m_Control->geometry());
    const bool focused = m_Control->hasFocus() && m_Control->isVisible() && KeyboardCues::Shown(m_Control);
    if (focused) {
        raise();
        show();
    } else {
        hide();
    }
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Control) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The highlight colour is the one that the palette sets apart from the
// window and the text box behind it, in light and dark palettes alike.
void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), Width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}
