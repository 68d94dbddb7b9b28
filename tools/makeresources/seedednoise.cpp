// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "seedednoise.h"

#include <cmath>
#include <numbers>

SeededNoise::SeededNoise(std::uint32_t seed)
    : m_engine(seed)
{
}

double SeededNoise::uniform()
{
    // Dividing a 32-bit output by 2^32 gives [0, 1): the largest output, 4294967295, maps just
    // below 1.
    return m_engine() / 4294967296.0;
}

double SeededNoise::uniform(double from, double to)
{
    return from + (to - from) * uniform();
}

double SeededNoise::gaussian()
{
    // 1 - uniform() lies in (0, 1], so the logarithm never sees zero; the Box-Muller cosine form
    // gives one normal value per two draws.
    const double u1 = 1.0 - uniform();
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}
