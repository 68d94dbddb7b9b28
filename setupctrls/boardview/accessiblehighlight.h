// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEHIGHLIGHT_H
#define ACCESSIBLEHIGHLIGHT_H

#include "accessiblecontrol.h"

#include <QCoreApplication>

class TBoardHighlight;

// What assistive technology learns of a highlight circle: a button named
// after the spot, described by its kind ("setting", "feature" or
// "calibration"), whose press opens and pins the spot's popup. A name or
// description that the page gives the circle takes precedence.
class AccessibleHighlight : public AccessibleControl
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleHighlight)

public:
    explicit AccessibleHighlight(TBoardHighlight *highlight);

    // Makes every highlight answer through this class; harmless to repeat.
    static void Install();

protected:
    QString Name() const override;
    QString Description() const override;
    void Press() override;

private:
    TBoardHighlight *Highlight() const;
};

#endif
