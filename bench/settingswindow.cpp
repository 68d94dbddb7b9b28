// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// The program's own start-up, as app/main.cpp does it, with the probe on
// its main window. Its frame is final once the title is shown and the
// photograph and every circle are painted where the board image has
// centred itself; the instructions window is the one the supporter opens.
#include "boardphotograph.h"
#include "fontlistloader.h"
#include "platformchoice.h"
#include "setupapplication.h"
#include "startprobe.h"
#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "thelpform.h"
#include "tmainform.h"
#include "tsetupsupporter.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    if (!PlatformChoice::Apply(argc > 0 ? argv[0] : nullptr))
        return 1;
    SetupApplication application(argc, argv);
    const BoardPhotograph photograph;
    const FontListLoader fontList;
    TMainForm mainForm;
    TApplication::SetMainForm(&mainForm);
    StartProbe::Watch(&mainForm, [&mainForm]() -> QList<const QWidget *> {
        const QLabel *title = mainForm.SetSup->HeaderLabel();
        if (!title || !StartProbe::CentredOnWindow(mainForm.BoardImage1))
            return {};
        QList<const QWidget *> widgets{ title, mainForm.BoardImage1 };
        for (const TBoardHighlight *highlight : mainForm.BoardImage1->findChildren<TBoardHighlight *>()) {
            if (!highlight->Prepared())
                return {};
            widgets.append(highlight);
        }
        return widgets;
    }, [&mainForm] { return mainForm.SetSup->HelpForm(); });
    mainForm.showMaximized();
    return application.exec();
}
