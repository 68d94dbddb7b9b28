// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef KEYBOARDGRAB_H
#define KEYBOARDGRAB_H

#include <QScopedValueRollback>

#include <optional>

// Whether another program, the window manager, holds the keyboard now. A
// manager holds it while the user moves or resizes a window from the
// keyboard (its window menu, or Alt+F7), and only then moves a window with
// no pointer button held on the user's behalf. Tests say what is held.
class KeyboardGrab
{
public:
    static bool HeldElsewhere();

    // For its lifetime the keyboard is held elsewhere or not as told.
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
