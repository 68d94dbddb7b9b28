// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "keyboardgrab.h"

#include "windowsystem.h"

std::optional<bool> &KeyboardGrab::told()
{
    static std::optional<bool> held;
    return held;
}

bool KeyboardGrab::HeldElsewhere()
{
    if (told())
        return *told();
    return WindowSystem::Instance().KeyboardHeldElsewhere();
}
