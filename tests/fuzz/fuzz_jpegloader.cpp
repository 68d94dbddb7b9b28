// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "jpegloader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A picture that decodes has the size its header promised.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QSize promised = JpegLoader::size(bytes);
    const QImage image = JpegLoader::decode(bytes);
    if (!image.isNull() && (image.format() != QImage::Format_RGB32 || image.size() != promised))
        std::abort();
    return 0;
}
