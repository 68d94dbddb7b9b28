/* SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
 * SPDX-License-Identifier: MIT
 *
 * Stands in for the tablet interface header that Debian's Qt source
 * leaves out and Qt's Windows platform plugin includes. The interface
 * itself comes from wine's copy (wine-wintab.h, LGPL), which takes two
 * macros from wine's own Windows headers that MinGW's do not have; Qt
 * expects API, which the original header defines.
 */
#ifndef SETUP_WINTAB_H
#define SETUP_WINTAB_H

#include <windows.h>

#ifndef WINELIB_NAME_AW
#ifdef UNICODE
#define WINELIB_NAME_AW(name) name##W
#else
#define WINELIB_NAME_AW(name) name##A
#endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#define API WINAPI
#endif

#include "wine-wintab.h"

#endif
