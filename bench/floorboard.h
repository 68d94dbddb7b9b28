// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FLOORBOARD_H
#define FLOORBOARD_H

#include <QImage>
#include <QWidget>

#include <future>

// The floor's photograph of the card with its eight rings, drawn the plain
// way: the photograph, decoded and scaled on another thread, is taken when
// it is first painted, and the rings are painted over it with a gradient,
// where the program's circles stand and in their colours.
class FloorBoard : public QWidget
{
    Q_OBJECT

public:
    FloorBoard(std::future<QImage> photograph, QWidget *parent);

signals:
    // Once, after the photograph has first been painted.
    void shown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::future<QImage> m_Pending;
    QImage m_Photograph;
};

#endif
