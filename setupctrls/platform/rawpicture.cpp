// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "rawpicture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

namespace {

// Three 32-bit numbers: width, height and format.
constexpr qsizetype HeaderSize = 12;

// The only formats stored: each has four bytes a pixel.
bool IsStoredFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray RawPicture::encode(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // Any other format is converted; RGB888, for example, has no alpha and becomes RGB32.
    const QImage stored = IsStoredFormat(picture.format())
            ? picture
            : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Rows are written without padding and copied one at a time from constScanLine, so the data is
    // exactly the header plus width × height × 4 bytes.
    const qsizetype rowBytes = qsizetype(stored.width()) * 4;
    QByteArray data(HeaderSize + rowBytes * stored.height(), Qt::Uninitialized);
    char *out = data.data();
    qToLittleEndian<quint32>(quint32(stored.width()), out);
    qToLittleEndian<quint32>(quint32(stored.height()), out + 4);
    qToLittleEndian<quint32>(quint32(stored.format()), out + 8);
    for (int y = 0; y < stored.height(); ++y)
        std::memcpy(out + HeaderSize + rowBytes * y, stored.constScanLine(y), size_t(rowBytes));
    return data;
}

QImage RawPicture::decode(QByteArrayView data)
{
    if (data.size() < HeaderSize)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.data());
    const quint32 height = qFromLittleEndian<quint32>(data.data() + 4);
    const quint32 format = qFromLittleEndian<quint32>(data.data() + 8);
    // Computed in 64 bits, since 32767 × 32767 × 4 overflows 32 bits.
    const qint64 pixelBytes = qint64(width) * height * 4;
    // The limit is in megabytes and 0 means none; 256, for example, allows 268435456 bytes.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The size must match exactly: a 2×2 picture needs 12 + 16 = 28 bytes, no more and no fewer.
    if (width == 0 || height == 0 || width > 32767 || height > 32767 || !IsStoredFormat(format)
        || (limit > 0 && pixelBytes > limit) || data.size() - HeaderSize != pixelBytes)
        return {};

    QImage picture(static_cast<int>(width), static_cast<int>(height), static_cast<QImage::Format>(format));
    // Allocation can still fail, giving a null image.
    if (picture.isNull())
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), data.data() + HeaderSize + rowBytes * y, size_t(rowBytes));
    return picture;
}

QImage RawPicture::fromResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that cannot be read in full gives short data, which decodes to a null image.
    return decode(file.readAll());
}
