// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#pragma once

#include "llzubwdm.h"

#include <array>
#include <variant>

namespace LLZUBWDM {

// Sets the binding for the guard's lifetime: every entry point cleared
// except a GetNumCards stand-in, and DriverBound as given. When it goes,
// all 33 entry points and DriverBound are as they were before, including
// whatever LoadDriverLibrary bound in between; so a test can bind a
// stand-in, or let the loader bind a real library, without handing either
// to the next test.
class ScopedBinding
{
public:
    explicit ScopedBinding(GetNumCardsFunction getNumCards = nullptr, bool bound = false)
        : m_Bound(DriverBound)
    {
        for (std::size_t i = 0; i < EntryPoints.size(); ++i) {
            std::visit([&saved = m_Saved[i]](auto *reference) {
                saved = *reference;
                *reference = nullptr;
            }, EntryPoints[i].reference);
        }
        GetNumCards = getNumCards;
        DriverBound = bound;
    }

    ~ScopedBinding()
    {
        for (std::size_t i = 0; i < EntryPoints.size(); ++i) {
            std::visit([&saved = m_Saved[i]](auto *reference) {
                *reference = std::get<std::remove_pointer_t<decltype(reference)>>(saved);
            }, EntryPoints[i].reference);
        }
        DriverBound = m_Bound;
    }

    ScopedBinding(const ScopedBinding &) = delete;
    ScopedBinding &operator=(const ScopedBinding &) = delete;

private:
    std::array<std::variant<GetNumCardsFunction, OpaqueFunction>, std::tuple_size_v<decltype(EntryPoints)>> m_Saved;
    bool m_Bound;
};

} // namespace LLZUBWDM
