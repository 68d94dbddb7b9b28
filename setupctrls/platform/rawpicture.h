// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef RAWPICTURE_H
#define RAWPICTURE_H

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// Pictures built into the program as plain pixels, made from the picture
// files when the program is built, so that showing them needs no image
// reader: the window icon's format would need an image-format plugin of its
// own, loaded at start-up only for this.
//
// The data is three little-endian 32-bit numbers, the width, the height
// and the QImage::Format (RGB32, ARGB32 or ARGB32_Premultiplied), then the
// rows from the top, four bytes a pixel in that format's order. Data that
// does not fit this exactly, or would exceed QImageReader::allocationLimit(),
// decodes to a null image.
class RawPicture
{
public:
    // A picture in another format is stored in the nearest of the three.
    static QByteArray encode(const QImage &picture);
    static QImage decode(QByteArrayView data);
    static QImage fromResource(const QString &path);
};

#endif
