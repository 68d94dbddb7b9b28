// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "clientscroller.h"

#include <QEvent>
#include <QResizeEvent>

ClientScroller::ClientScroller(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ClientScroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The arrow keys and Tab stay with the window's own controls; the
    // wheel and the scroll bars scroll.
    setFocusPolicy(Qt::NoFocus);
}

void ClientScroller::SetBoard(QWidget *board)
{
    if (m_Board)
        m_Board->removeEventFilter(this);
    m_Board = board;
    if (m_Board)
        m_Board->installEventFilter(this);
    FitBoard();
}

bool ClientScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Board && event->type() == QEvent::Resize)
        FitBoard();
    return QScrollArea::eventFilter(watched, event);
}

void ClientScroller::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    FitBoard();
}

// The board keeps itself inside a content that can hold it, so the content
// need only be as large as the board; beyond that it fills the area.
void ClientScroller::FitBoard()
{
    if (!m_Board || !widget())
        return;
    widget()->setMinimumSize(m_Board->size());
}
