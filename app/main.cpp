// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardphotograph.h"
#include "fontlistloader.h"
#include "platformchoice.h"
#include "setupapplication.h"
#include "tapplication.h"
#include "tmainform.h"
#include "translations.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Lets the installer tell that this copy runs, so that it never
    // replaces or removes files in use; Windows releases it as the
    // program ends, however it ends.
    CreateMutexW(nullptr, FALSE, SETUP_RUNNING_MUTEX);
#endif
    if (!PlatformChoice::Apply(argc > 0 ? argv[0] : nullptr))
        return 1;
    SetupApplication application(argc, argv);
    Translations::Install(application);
    // Decodes while the window is built and shown; started only now because
    // beside the application object's own start-up it slows that down more
    // than it gains.
    const BoardPhotograph photograph;
    const FontListLoader fontList;
    TMainForm mainForm;
    // Like the first window any application creates, this one becomes the
    // main window only after its creation has returned.
    TApplication::SetMainForm(&mainForm);
    mainForm.showMaximized();
    return application.exec();
}
