// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FLOORJUMPER_H
#define FLOORJUMPER_H

#include <QWidget>

// The floor's drawing of a three-pin jumper header: three pins in a row
// along the longer side and a cap over the first two or the last two.
class FloorJumper : public QWidget
{
public:
    enum Cap { FirstTwo, LastTwo };

    FloorJumper(Cap cap, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Cap m_Cap;
};

#endif
