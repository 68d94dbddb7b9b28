// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

JpegWriter::JpegWriter(int quality, QByteArray app1)
    : m_quality(quality)
    , m_app1(std::move(app1))
{
}

QByteArray JpegWriter::encode(const QImage &image) const
{
    // Three bytes per pixel in R, G, B order matches input_components and JCS_RGB, so scanlines go
    // to libjpeg unchanged.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer itself and sets buffer and size when compression
    // finishes, which is why it is released with std::free.
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set first; quality, progression and
    // density then override those defaults.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, m_quality, TRUE);
    jpeg_simple_progression(&cinfo);
    // Density unit 1 means dots per inch, giving 72 x 72 in the JFIF header.
    cinfo.density_unit = 1;
    cinfo.X_density = 72;
    cinfo.Y_density = 72;

    jpeg_start_compress(&cinfo, TRUE);
    // Markers may only be written after start and before the first scanline, which puts APP1 right
    // after the JFIF header.
    if (!m_app1.isEmpty()) {
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(m_app1.constData()),
                          unsigned(m_app1.size()));
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is not const, but it only reads the row; next_scanline advances by
        // one per call.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // Copied into the QByteArray before the libjpeg buffer is freed.
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}
