// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef POINTERBUTTONS_H
#define POINTERBUTTONS_H

#include <QScopedValueRollback>

#include <optional>

// Whether a pointer button is held down now, also while the window manager
// rather than this program has the pointer, as it has while the user drags
// a window by its title bar. A window that moves while a button is held is
// being moved by the user. Tests say what is held.
class PointerButtons
{
public:
    static bool AnyHeld();

    // For its lifetime a button is held or not as told; whatever answered
    // before answers again once it goes.
    class ScopedHeld
    {
    public:
        explicit ScopedHeld(bool held) : m_Rollback(told(), held) {}

    private:
        QScopedValueRollback<std::optional<bool>> m_Rollback;
    };

private:
    static std::optional<bool> &told();
};

#endif
