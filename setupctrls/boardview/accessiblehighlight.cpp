// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "accessiblehighlight.h"

#include "tboardhighlight.h"

namespace {

// Maps the highlight's kind to the word read as its description; settings, and any value the
// switch does not list, read "setting".
QString KindText(const TBoardHighlight *highlight)
{
    switch (highlight->HighlightType()) {
    case TBoardHighlight::htOptions:
        return AccessibleHighlight::tr("feature");
    case TBoardHighlight::htCalibration:
        return AccessibleHighlight::tr("calibration");
    case TBoardHighlight::htSettings:
        break;
    }
    return AccessibleHighlight::tr("setting");
}

} // namespace

AccessibleHighlight::AccessibleHighlight(TBoardHighlight *highlight)
    : AccessibleControl(highlight)
{
}

void AccessibleHighlight::Install()
{
    InstallFor<AccessibleHighlight, TBoardHighlight>();
}

TBoardHighlight *AccessibleHighlight::Highlight() const
{
    // The cast holds because InstallFor builds this interface only for objects whose class name is
    // exactly TBoardHighlight.
    return static_cast<TBoardHighlight *>(widget());
}

QString AccessibleHighlight::Name() const
{
    // AccessibleControl::text reads this only when the page gave the circle no accessible name of
    // its own.
    return Highlight()->PlainTitle();
}

QString AccessibleHighlight::Description() const
{
    // A description set on the circle by the page wins over the generic kind word.
    if (!widget()->accessibleDescription().isEmpty())
        return widget()->accessibleDescription();
    return KindText(Highlight());
}

void AccessibleHighlight::Press()
{
    // A press goes through the same point, click and leave handling that the pointer drives,
    // rather than a separate path.
    Highlight()->PointClickAndLeave(false);
}
