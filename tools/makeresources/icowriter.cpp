// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "icowriter.h"

#include "littleendian.h"

#include <cstdint>

namespace {

// Each of the 16 palette entries is written as four bytes (blue, green, red, zero), so the palette
// takes 64 bytes in the image data.
constexpr int PaletteSize = 16;
// A 6-byte file header plus one 16-byte directory entry; with only one image, its data starts
// right after them at offset 22.
constexpr int DirectorySize = 6 + 16;
constexpr int InfoHeaderSize = 40;

int rowBytes(int bitsPerPixel, int width)
{
    // Rounds a row up to whole 32-bit words. For width 32, 4 bits per pixel gives (128 + 31) / 32
    // = 4 words, or 16 bytes, and 1 bit gives 1 word, or 4 bytes; width 20 at 1 bit still takes 4
    // bytes.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

} // namespace

QByteArray IcoWriter::encode(const Picture &picture)
{
    const int w = picture.width;
    const int h = picture.height;
    const int xorStride = rowBytes(4, w);
    const int andStride = rowBytes(1, w);
    // For a 32 x 32 picture this is 40 + 64 + (16 + 4) * 32 = 744 bytes, the size the directory
    // entry records.
    const int imageSize = InfoHeaderSize + PaletteSize * 4 + (xorStride + andStride) * h;

    QByteArray out;
    appendLittleEndian<std::uint16_t>(out, 0);
    appendLittleEndian<std::uint16_t>(out, 1); // icon
    appendLittleEndian<std::uint16_t>(out, 1); // one image
    // Only the low byte of each dimension is stored in the directory entry.
    out.append(char(w));
    out.append(char(h));
    out.append(char(PaletteSize));
    out.append('\0');
    appendLittleEndian<std::uint16_t>(out, 1);
    appendLittleEndian<std::uint16_t>(out, 4);
    appendLittleEndian<std::uint32_t>(out, std::uint32_t(imageSize));
    appendLittleEndian<std::uint32_t>(out, DirectorySize);

    appendLittleEndian<std::uint32_t>(out, InfoHeaderSize);
    appendLittleEndian<std::uint32_t>(out, std::uint32_t(w));
    appendLittleEndian<std::uint32_t>(out, std::uint32_t(2 * h)); // colour bitmap and mask stacked
    appendLittleEndian<std::uint16_t>(out, 1);
    appendLittleEndian<std::uint16_t>(out, 4);
    // Uncompressed, then the pixel byte count, zero resolutions, 16 colours used and zero
    // important colours.
    appendLittleEndian<std::uint32_t>(out, 0);
    appendLittleEndian<std::uint32_t>(out, std::uint32_t((xorStride + andStride) * h));
    appendLittleEndian<std::uint32_t>(out, 0);
    appendLittleEndian<std::uint32_t>(out, 0);
    appendLittleEndian<std::uint32_t>(out, PaletteSize);
    appendLittleEndian<std::uint32_t>(out, 0);

    for (int i = 0; i < PaletteSize; ++i) {
        // Missing palette entries are filled with black, and entries past the sixteenth are never
        // read.
        const QRgb c = i < picture.palette.size() ? picture.palette.at(i) : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }

    const auto index = [&](int x, int y) { return picture.pixels.at(y * w + x); };
    // Rows are written bottom-up, so the picture's last row, stored top to bottom, comes first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A transparent pixel takes index 0 in the colour bitmap; the mask written below is
            // what hides it.
            const int i = index(x, y) == Transparent ? 0 : index(x, y);
            // Even columns fill the high nibble and odd columns the low one: x = 3 with index 5
            // sets the low nibble of byte 1.
            row[x / 2] = char(row[x / 2] | (x % 2 ? i : i << 4));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set mask bit marks a transparent pixel, leftmost pixel in the high bit: x = 9 sets
            // 0x40 in byte 1.
            if (index(x, y) == Transparent)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}
