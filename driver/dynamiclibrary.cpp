// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "dynamiclibrary.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace DynamicLibrary {

#ifdef _WIN32

Handle open(const char *name)
{
    // LoadLibraryA takes the name in the ANSI code page.
    return LoadLibraryA(name);
}

Function symbol(Handle library, const char *name)
{
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#else

Handle open(const char *name)
{
    // RTLD_NOW resolves every undefined symbol at load, so a library with missing dependencies
    // fails here instead of at its first call.
    return dlopen(name, RTLD_NOW);
}

Function symbol(Handle library, const char *name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

#endif

} // namespace DynamicLibrary
