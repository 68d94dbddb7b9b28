// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef POINTERPOSITION_H
#define POINTERPOSITION_H

#include <QPoint>
#include <QScopedValueRollback>

#include <functional>

// The pointer's position in screen coordinates, as the popups and
// highlights read it when the pointer leaves them. Everything asks here,
// so that tests can say where the pointer is.
class PointerPosition
{
public:
    using Source = std::function<QPoint()>;

    static QPoint Current();

    // For its lifetime the pointer is where the source says; whatever
    // answered before answers again once it goes. An empty source is the
    // real cursor.
    class ScopedSource
    {
    public:
        explicit ScopedSource(Source replacement) : m_Rollback(source(), std::move(replacement)) {}

    private:
        QScopedValueRollback<Source> m_Rollback;
    };

private:
    static Source &source();
};

#endif
