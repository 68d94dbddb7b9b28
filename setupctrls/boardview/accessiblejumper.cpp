// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "accessiblejumper.h"

namespace {

// The first and last pins of the unturned drawing are its left and right
// ones; turning the drawing moves them to where the user sees them.
QString CapPosition(TThreeJumper::TOrientationType orientation, TThreeJumper::TJumperState state)
{
    if (state == TThreeJumper::jsOpen)
        return QStringLiteral("open, no cap");
    const bool first = state == TThreeJumper::jsLeft;
    const char *side = "";
    switch (orientation) {
    case TThreeJumper::otUp:
        side = first ? "left" : "right";
        break;
    case TThreeJumper::otDown:
        side = first ? "right" : "left";
        break;
    case TThreeJumper::otLeft:
        side = first ? "bottom" : "top";
        break;
    case TThreeJumper::otRight:
        side = first ? "top" : "bottom";
        break;
    }
    return QStringLiteral("cap on the %1 two pins").arg(QLatin1String(side));
}

} // namespace

AccessibleJumper::AccessibleJumper(TThreeJumper *jumper)
    : AccessibleControl(jumper)
{
}

void AccessibleJumper::Install()
{
    InstallFor<AccessibleJumper, TThreeJumper>();
}

TThreeJumper *AccessibleJumper::Jumper() const
{
    return static_cast<TThreeJumper *>(widget());
}

QString AccessibleJumper::Name() const
{
    return QStringLiteral("Jumper");
}

QString AccessibleJumper::Description() const
{
    return CapPosition(Jumper()->Orientation(), Jumper()->JumperState());
}

void AccessibleJumper::Press()
{
    Jumper()->Click();
}
