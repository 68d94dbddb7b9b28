// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

// Stand-in for the card maker's driver library. Only the exported names
// matter to the binding; GetNumCards reports three cards.
#include <cstdint>

#ifdef _WIN32
// Each function gets C linkage, so its exported symbol is its plain name. It is also made visible
// outside the library: exported on Windows, default visibility elsewhere.
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#ifndef OMIT_GETNUMCARDS
// tst_llzubwdm expects three from GetNumCards once the library is bound. Defining OMIT_GETNUMCARDS
// builds the library without this export.
FAKE_EXPORT int32_t GetNumCards() { return 3; }
#endif
// The remaining exports take nothing and do nothing; only their names are looked up.
FAKE_EXPORT void QueryCardInfo() {}
FAKE_EXPORT void QueryBARBase() {}
FAKE_EXPORT void WaitForIRQ() {}
FAKE_EXPORT void COSWaitForIRQ() {}
FAKE_EXPORT void WDGHandleIRQ() {}
FAKE_EXPORT void AbortRequest() {}
FAKE_EXPORT void CloseCard() {}
FAKE_EXPORT void WDGInit() {}
FAKE_EXPORT void WDGSetTimeout() {}
FAKE_EXPORT void WDGSetResetDuration() {}
FAKE_EXPORT void WDGPet() {}
FAKE_EXPORT void WDGReadTemp() {}
FAKE_EXPORT void WDGReadStatus() {}
FAKE_EXPORT void WDGStart() {}
FAKE_EXPORT void WDGStop() {}
FAKE_EXPORT void EmergencyReboot() {}
FAKE_EXPORT void InPortB() {}
FAKE_EXPORT void OutPortB() {}
FAKE_EXPORT void InPort() {}
FAKE_EXPORT void OutPort() {}
FAKE_EXPORT void InPortL() {}
FAKE_EXPORT void OutPortL() {}
FAKE_EXPORT void InPortDWord() {}
FAKE_EXPORT void OutPortDWord() {}
FAKE_EXPORT void RelInPortB() {}
FAKE_EXPORT void RelOutPortB() {}
FAKE_EXPORT void RelInPort() {}
FAKE_EXPORT void RelOutPort() {}
FAKE_EXPORT void RelInPortL() {}
FAKE_EXPORT void RelOutPortL() {}
FAKE_EXPORT void RelInPortDWord() {}
#ifndef OMIT_RELOUTPORTDWORD
FAKE_EXPORT void RelOutPortDWord() {}
#endif
