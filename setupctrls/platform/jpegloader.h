// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef JPEGLOADER_H
#define JPEGLOADER_H

#include <QByteArrayView>
#include <QImage>

// Decodes JPEG data (baseline or progressive) by calling libjpeg directly,
// so that the photograph does not depend on an image-format plugin being
// installed. Anything libjpeg complains about, even with a mere warning,
// yields a null image: a half-decoded photograph is worse than none. So does
// a picture larger than QImageReader::allocationLimit().
class JpegLoader
{
public:
    static QImage decode(QByteArrayView data);
    // The size that decoding would give, from the header alone; an invalid
    // size for a header that decoding would refuse.
    static QSize size(QByteArrayView data);
    static QImage fromResource(const QString &path);
};

#endif
