// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef CLIENTSCROLLER_H
#define CLIENTSCROLLER_H

#include <QPointer>
#include <QScrollArea>

// The main window's client area, which scrolls where the window is too
// small for the board image: every circle can then still be reached.
// Where the board fits, nothing scrolls and the content is exactly the
// window's client area.
class ClientScroller : public QScrollArea
{
    Q_OBJECT

public:
    explicit ClientScroller(QWidget *parent = nullptr);

    // The widget that must fit, a child of the content.
    void SetBoard(QWidget *board);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitBoard();

    QPointer<QWidget> m_Board;
};

#endif
