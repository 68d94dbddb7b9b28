// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "bmpwriter.h"

#include "littleendian.h"

#include <cstdint>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr std::int32_t PixelsPerMetre = 3780; // 96 dpi

} // namespace

QByteArray BmpWriter::encode(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Each row holds 3 bytes per pixel, rounded up to a multiple of 4. For example, width 5 gives
    // 15 bytes, and (15 + 3) & ~3 = 16.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    const std::uint32_t pixelBytes = std::uint32_t(stride * rgb.height());
    const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;

    QByteArray out;
    out.append("BM");
    // The file size is the two headers, 14 + 40 = 54 bytes, plus the padded pixel rows.
    appendLittleEndian<std::uint32_t>(out, offset + pixelBytes);
    // Two reserved 16-bit fields, written as one zero word.
    appendLittleEndian<std::uint32_t>(out, 0);
    appendLittleEndian<std::uint32_t>(out, offset);

    appendLittleEndian<std::uint32_t>(out, InfoHeaderSize);
    appendLittleEndian<std::uint32_t>(out, std::uint32_t(rgb.width()));
    // A positive height tells readers the rows run bottom-up, which matches the loop below.
    appendLittleEndian<std::uint32_t>(out, std::uint32_t(rgb.height()));
    appendLittleEndian<std::uint16_t>(out, 1);
    appendLittleEndian<std::uint16_t>(out, 24);
    appendLittleEndian<std::uint32_t>(out, 0); // BI_RGB
    appendLittleEndian<std::uint32_t>(out, pixelBytes);
    appendLittleEndian<std::uint32_t>(out, PixelsPerMetre);
    appendLittleEndian<std::uint32_t>(out, PixelsPerMetre);
    appendLittleEndian<std::uint32_t>(out, 0);
    appendLittleEndian<std::uint32_t>(out, 0);

    // The bottom scanline is written first, as a positive height requires.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        QByteArray row;
        for (int x = 0; x < rgb.width(); ++x) {
            // Each pixel is stored blue, green, red. The alpha byte of the RGB32 source is
            // dropped.
            row.append(char(qBlue(line[x])));
            row.append(char(qGreen(line[x])));
            row.append(char(qRed(line[x])));
        }
        // Zero bytes pad the row out to the stride.
        row.append(stride - row.size(), '\0');
        out.append(row);
    }
    return out;
}
