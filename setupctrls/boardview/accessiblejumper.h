// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEJUMPER_H
#define ACCESSIBLEJUMPER_H

#include "accessiblecontrol.h"

#include <QCoreApplication>
#include "tthreejumper.h"

// What assistive technology learns of a jumper drawing: a button named
// "Jumper" unless the page names it after what its pins mean, described by
// where the cap sits as seen on the screen ("cap on the top two pins"),
// whose press moves the cap as a click does.
class AccessibleJumper : public AccessibleControl
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleJumper)

public:
    explicit AccessibleJumper(TThreeJumper *jumper);

    // Makes every jumper answer through this class; harmless to repeat.
    static void Install();

protected:
    QString Name() const override;
    QString Description() const override;
    void Press() override;

private:
    TThreeJumper *Jumper() const;
};

#endif
