// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtEndian>

#include <type_traits>

// Every format the generator writes stores its numbers least significant
// byte first, whatever the machine that runs it. The width is always named
// at the call, never taken from the argument, because the width is the
// format's and a stray int would silently write four bytes.
template<typename T>
void appendLittleEndian(QByteArray &out, std::type_identity_t<T> value)
{
    static_assert(std::is_integral_v<T>);
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}
