// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "pointerbuttons.h"

#include "windowsystem.h"

std::optional<bool> &PointerButtons::told()
{
    static std::optional<bool> held;
    return held;
}

bool PointerButtons::AnyHeld()
{
    if (told())
        return *told();
    return WindowSystem::Instance().PointerButtonHeld();
}
