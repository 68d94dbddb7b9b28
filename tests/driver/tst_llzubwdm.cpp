// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "llzubwdm.h"
#include "scopedbinding.h"

#include <QtTest>

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The binding's calls go through the import table, where no linker option
// can intercept them: they are not recorded, and the tests check instead
// what was bound against the module in the process.
static constexpr bool callsRecorded = false;
static QByteArrayList opened;
static QByteArrayList lookedUp;

static void *loadedDriver()
{
    return GetModuleHandleA("ZUBWDM.dll");
}

static void *exported(void *library, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

static QString folderOf(void *library)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(static_cast<HMODULE>(library), path, MAX_PATH);
    return QFileInfo(QString::fromLocal8Bit(path, int(length))).absolutePath();
}

// Where the program is: LoadLibraryA looks there first.
static QString expectedFolder()
{
    return QCoreApplication::applicationDirPath();
}

#else

#include <dlfcn.h>

// Linked with --wrap=dlopen and --wrap=dlsym: every call the binding makes
// into the dynamic linker passes through here and is recorded.
extern "C" {
void *__real_dlopen(const char *file, int mode);
void *__real_dlsym(void *handle, const char *name);
}

static constexpr bool callsRecorded = true;
static QByteArrayList opened;
static QByteArrayList lookedUp;

extern "C" void *__wrap_dlopen(const char *file, int mode)
{
    opened << file;
    return __real_dlopen(file, mode);
}

extern "C" void *__wrap_dlsym(void *handle, const char *name)
{
    lookedUp << name;
    return __real_dlsym(handle, name);
}

// The handle of a library already loaded, without loading it; the
// reference that looking it up takes is given back at once.
static void *loadedDriver()
{
    void *handle = __real_dlopen("ZUBWDM.dll", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}

static void *exported(void *library, const char *name)
{
    return __real_dlsym(library, name);
}

static QString folderOf(void *library)
{
    Dl_info info{};
    if (!dladdr(exported(library, "GetNumCards"), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// The stand-in's folder, the one place the dynamic linker is told to look.
static QString expectedFolder()
{
    return QString::fromLocal8Bit(qgetenv("LD_LIBRARY_PATH"));
}

#endif

static const QByteArrayList entryPointNames{
    "GetNumCards", "QueryCardInfo", "QueryBARBase", "WaitForIRQ", "COSWaitForIRQ",
    "WDGHandleIRQ", "AbortRequest", "CloseCard", "WDGInit", "WDGSetTimeout",
    "WDGSetResetDuration", "WDGPet", "WDGReadTemp", "WDGReadStatus", "WDGStart",
    "WDGStop", "EmergencyReboot", "InPortB", "OutPortB", "InPort", "OutPort",
    "InPortL", "OutPortL", "InPortDWord", "OutPortDWord", "RelInPortB",
    "RelOutPortB", "RelInPort", "RelOutPort", "RelInPortL", "RelOutPortL",
    "RelInPortDWord", "RelOutPortDWord",
};

static void *address(const LLZUBWDM::EntryPoint &entry)
{
    return std::visit([](auto *reference) { return reinterpret_cast<void *>(*reference); },
                      entry.reference);
}

// Each library state needs a process of its own (see the CMake file), so
// CTest runs one test function per process.
class tst_LLZUBWDM : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void absentLibrary();
    void missingEntryPoint();
    void allEntryPointsPresent();
    void scopedBindingPutsBackWhatWasThere();
};

void tst_LLZUBWDM::initTestCase()
{
    QVERIFY(!LLZUBWDM::DriverBound);
    for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
        QVERIFY2(!address(entry), entry.name);
    QVERIFY(!loadedDriver());
    QVERIFY(opened.isEmpty());
}

void tst_LLZUBWDM::absentLibrary()
{
    LLZUBWDM::LoadDriverLibrary();
    LLZUBWDM::LoadDriverLibrary();

    if (callsRecorded) {
        QCOMPARE(opened, QByteArrayList({"ZUBWDM.dll", "ZUBWDM.dll"}));
        QVERIFY(lookedUp.isEmpty());
    }
    QVERIFY(!loadedDriver());
    QVERIFY(!LLZUBWDM::DriverBound);
    for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
        QVERIFY2(!address(entry), entry.name);
}

void tst_LLZUBWDM::missingEntryPoint()
{
    const QByteArray missing = qgetenv("ZUBWDM_MISSING");
    QVERIFY(entryPointNames.contains(missing));
    // Cleared between the calls: only a second lookup can bind it again.
    const LLZUBWDM::EntryPoint &present = LLZUBWDM::EntryPoints[missing == "GetNumCards" ? 1 : 0];

    for (int call = 1; call <= 2; ++call) {
        LLZUBWDM::LoadDriverLibrary();

        if (callsRecorded) {
            QCOMPARE(opened, QByteArrayList(call, "ZUBWDM.dll"));
            QCOMPARE(lookedUp, call == 1 ? entryPointNames : entryPointNames + entryPointNames);
        }
        void *library = loadedDriver();
        QVERIFY(library);
        QVERIFY(!LLZUBWDM::DriverBound);
        for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints) {
            QVERIFY2(bool(address(entry)) == (entry.name != missing), entry.name);
            QVERIFY2(address(entry) == exported(library, entry.name), entry.name);
        }
        std::visit([](auto *reference) { *reference = nullptr; }, present.reference);
    }
}

void tst_LLZUBWDM::allEntryPointsPresent()
{
    LLZUBWDM::LoadDriverLibrary();

    QVERIFY(LLZUBWDM::DriverBound);
    if (callsRecorded) {
        QCOMPARE(opened, QByteArrayList{"ZUBWDM.dll"});
        QCOMPARE(lookedUp, entryPointNames);
    }
    void *library = loadedDriver();
    QVERIFY(library);
    QVERIFY2(QFileInfo(folderOf(library)) == QFileInfo(expectedFolder()),
             qPrintable(folderOf(library) + " is not " + expectedFolder()));
    for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
        QVERIFY2(address(entry) == exported(library, entry.name), entry.name);
    QCOMPARE(LLZUBWDM::GetNumCards(), 3);

    LLZUBWDM::LoadDriverLibrary();

    QVERIFY(LLZUBWDM::DriverBound);
    if (callsRecorded) {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(lookedUp.size(), entryPointNames.size());
    }
}

// Tests bind stand-ins, or let the loader bind a library, inside a
// ScopedBinding; whatever they bound must not outlive it, and what was
// bound before must come back, all 33 entry points of it.
void tst_LLZUBWDM::scopedBindingPutsBackWhatWasThere()
{
    {
        const LLZUBWDM::ScopedBinding scope;
        LLZUBWDM::LoadDriverLibrary();
        QVERIFY(LLZUBWDM::DriverBound);
    }
    QVERIFY(!LLZUBWDM::DriverBound);
    for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
        QVERIFY2(!address(entry), entry.name);

    LLZUBWDM::LoadDriverLibrary();
    QList<void *> bound;
    for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
        bound << address(entry);
    {
        const LLZUBWDM::ScopedBinding standIn([] { return int32_t(7); }, true);
        QCOMPARE(LLZUBWDM::GetNumCards(), 7);
        for (const LLZUBWDM::EntryPoint &entry : LLZUBWDM::EntryPoints)
            QVERIFY2(bool(address(entry)) == (qstrcmp(entry.name, "GetNumCards") == 0), entry.name);
    }
    QVERIFY(LLZUBWDM::DriverBound);
    for (qsizetype i = 0; i < bound.size(); ++i)
        QVERIFY2(address(LLZUBWDM::EntryPoints[size_t(i)]) == bound[i], LLZUBWDM::EntryPoints[size_t(i)].name);
    QCOMPARE(LLZUBWDM::GetNumCards(), 3);
}

QTEST_GUILESS_MAIN(tst_LLZUBWDM)
#include "tst_llzubwdm.moc"
