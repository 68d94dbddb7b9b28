// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef FONTLISTLOADER_H
#define FONTLISTLOADER_H

#include <thread>

// Reads the desktop's list of fonts on a thread of its own. The first text
// the window measures (its menu bar's, when it is shown) would otherwise
// read the whole list there and then, the largest single cost of showing
// the window; nothing before that needs it, so it is read while the window
// is being built. Qt's font database may be filled from any thread once the
// application object exists, and a measurement that comes first simply
// waits for it.
class FontListLoader
{
public:
    // Needs the application object; the destructor waits for the thread,
    // so the loader must go before the application object does.
    FontListLoader();
    ~FontListLoader() = default;
    FontListLoader(const FontListLoader &) = delete;
    FontListLoader &operator=(const FontListLoader &) = delete;

private:
    std::jthread m_Thread;
};

#endif
