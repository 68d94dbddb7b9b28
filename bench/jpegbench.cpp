// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "benches.h"

#include "jpegloader.h"

#include <QFile>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// The floor: libjpeg alone, three bytes a pixel into a plain buffer, with
// its stock error handling.
std::unique_ptr<unsigned char[]> BareDecode(const QByteArray &bytes)
{
    // Both structs start zeroed; jpeg_std_error fills the error manager before
    // jpeg_create_decompress, which needs info.err already set.
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header and before jpeg_start_decompress, so the output is converted to RGB and
    // output_components is 3.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // For example, 600 pixels wide at 3 components gives an 1800-byte row, and row n starts at n ×
    // 1800 in the buffer.
    const size_t stride = size_t(info.output_width) * size_t(info.output_components);
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + size_t(info.output_scanline) * stride;
        // One row per call; jpeg_read_scanlines advances output_scanline, which ends the loop.
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

} // namespace

Figure JpegFigure(int repetitions)
{
    QFile file(QStringLiteral(":/board.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the built-in photograph is missing");
    const QByteArray bytes = file.readAll();

    // Only the decode is timed; the null check comes after the clock is read, and a refused image
    // throws, so no figure is ever built from it.
    const auto loader = [&] {
        const auto start = std::chrono::steady_clock::now();
        const QImage image = JpegLoader::decode(bytes);
        const double elapsed = MillisecondsSince(start);
        if (image.isNull())
            throw std::runtime_error("the loader refused the built-in photograph");
        return elapsed;
    };
    const auto bare = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<unsigned char[]> pixels = BareDecode(bytes);
        // The elapsed time is read before pixels goes out of scope, so freeing the buffer is not
        // timed.
        return MillisecondsSince(start);
    };

    const PairedTimes times = TimeInTurns(repetitions, loader, bare);

    Figure figure;
    figure.name = QStringLiteral("decoding the built-in photograph");
    figure.value = Median(times.program);
    figure.floor = Median(times.floor);
    // Passes when the loader's median is at most 1.1 times the bare decode's, e.g. a 20 ms floor
    // allows up to 22 ms.
    figure.target = Figure::AtMostTimesFloor;
    figure.limit = 1.1;
    figure.unit = QStringLiteral("ms");
    return figure;
}
