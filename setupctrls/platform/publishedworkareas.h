// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef PUBLISHEDWORKAREAS_H
#define PUBLISHEDWORKAREAS_H

#include "windowplacement.h"

#include <QObject>

#include <memory>

// The work areas that the window manager publishes on X11, where Qt does
// not take them: with more than one monitor Qt gives each monitor's whole
// geometry as its available one. Read when asked, and told again when the
// manager publishes others. Elsewhere nothing is published here, and Qt's
// own available geometry stands.
class PublishedWorkAreas : public QObject
{
    Q_OBJECT

public:
    static PublishedWorkAreas *Instance();

    WindowPlacement::PublishedWorkAreas Current();

signals:
    void changed();

private:
    PublishedWorkAreas();
    ~PublishedWorkAreas() override;
    void Reread();
    class Listener;

    std::unique_ptr<Listener> m_Listener;
    WindowPlacement::PublishedWorkAreas m_Current;
    bool m_Read = false;
};

#endif
