// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef ACTIVATEFIRSTEVENT_H
#define ACTIVATEFIRSTEVENT_H

#include <QEvent>

// WM_ACTIVATEFIRST: makes a board image run its first highlight through
// pointer-enter, click and pointer-leave. Sent synchronously; WParam 1
// marks the pointer notifications as relayed. It carries no result: that
// the board image took it is what sending it returns.
class ActivateFirstEvent : public QEvent
{
public:
    static constexpr QEvent::Type WM_ACTIVATEFIRST = QEvent::Type(1024 + 162);

    explicit ActivateFirstEvent(qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(WM_ACTIVATEFIRST), WParam(wParam), LParam(lParam)
    {
    }

    qintptr WParam;
    qintptr LParam;
};

#endif
