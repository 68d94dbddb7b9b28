#include "boardphotograph.h"
#include "platformchoice.h"
#include "setupapplication.h"
#include "tapplication.h"
#include "tmainform.h"

int main(int argc, char *argv[])
{
    if (!PlatformChoice::Apply(argc > 0 ? argv[0] : nullptr))
        return 1;
    // Decodes while the application object and the window are being built;
    // started once the environment is settled, since the decoder reads it.
    const BoardPhotograph photograph;
    SetupApplication application(argc, argv);
    TMainForm mainForm;
    // Like the first window any application creates, this one becomes the
    // main window only after its creation has returned.
    TApplication::SetMainForm(&mainForm);
    mainForm.showMaximized();
    return application.exec();
}
