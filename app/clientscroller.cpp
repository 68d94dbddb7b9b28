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

// The board, centred on the content grown by what the window puts round
// this area, lies inside the content when the content is at least that
// much larger than the board; beyond that the content fills the area.
void ClientScroller::FitBoard()
{
    if (!m_Board || !widget())
        return;
    const QSize around = window()->frameGeometry().size() - size();
    widget()->setMinimumSize(m_Board->size() + around.expandedTo(QSize(0, 0)));
}
