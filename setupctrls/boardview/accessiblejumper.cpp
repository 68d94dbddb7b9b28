// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "accessiblejumper.h"

namespace {

// The first and last pins of the unturned drawing are its left and right
// ones; turning the drawing moves them to where the user sees them.
QString CapPosition(TThreeJumper::TOrientationType orientation, TThreeJumper::TJumperState state)
{
    enum Side { Left, Right, Top, Bottom };
    static const char *const capOn[] = {
        QT_TRANSLATE_NOOP("AccessibleJumper", "cap on the left two pins"),
        QT_TRANSLATE_NOOP("AccessibleJumper", "cap on the right two pins"),
        QT_TRANSLATE_NOOP("AccessibleJumper", "cap on the top two pins"),
        QT_TRANSLATE_NOOP("AccessibleJumper", "cap on the bottom two pins"),
    };
    if (state == TThreeJumper::jsOpen)
        return AccessibleJumper::tr("open, no cap");
    const bool first = state == TThreeJumper::jsLeft;
    Side side = Left;
    switch (orientation) {
    case TThreeJumper::otUp:
        side = first ? Left : Right;
        break;
    case TThreeJumper::otDown:
        side = first ? Right : Left;
        break;
    case TThreeJumper::otLeft:
        side = first ? Bottom : Top;
        break;
    case TThreeJumper::otRight:
        side = first ? Top : Bottom;
        break;
    }
    return AccessibleJumper::tr(capOn[side]);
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
    return tr("Jumper");
}

QString AccessibleJumper::Description() const
{
    return CapPosition(Jumper()->Orientation(), Jumper()->JumperState());
}

void AccessibleJumper::Press()
{
    Jumper()->Click();
}
