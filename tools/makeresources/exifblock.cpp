// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "exifblock.h"

#include "littleendian.h"

#include <algorithm>

namespace {

enum Type : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7, SignedRational = 10 };

// Tag number of the entry whose value is the file offset of the Exif sub-directory.
constexpr std::uint16_t ExifDirectoryPointer = 0x8769;
// Holds the byte order mark, the value 42 and the 4-byte offset of the first directory.
constexpr int TiffHeaderSize = 8;
// Each entry holds a tag (2 bytes), a type (2), a count (4) and either the value or an offset to
// it (4).
constexpr int EntrySize = 12;

QByteArray le32(std::uint32_t v)
{
    QByteArray out;
    appendLittleEndian<std::uint32_t>(out, v);
    return out;
}

int directorySize(int entries)
{
    // The count, the entries and the next-directory offset; 3 entries take 2 + 36 + 4 = 42 bytes.
    return 2 + entries * EntrySize + 4;
}

int dataSize(const QList<QByteArray> &blocks)
{
    int size = 0;
    for (const QByteArray &b : blocks)
        size += b.size() > 4 ? (b.size() + 1) & ~1 : 0;
    return size;
}

} // namespace

void ExifBlock::add(Directory dir, Entry entry)
{
    (dir == Directory::Main ? m_main : m_exif).append(std::move(entry));
}

void ExifBlock::addAscii(Directory dir, std::uint16_t tag, const QByteArray &text)
{
    QByteArray data = text;
    // The count includes the terminating NUL, so "abc" has count 4 and still fits inside its
    // entry.
    data.append('\0');
    add(dir, {tag, Ascii, std::uint32_t(data.size()), data});
}

void ExifBlock::addShort(Directory dir, std::uint16_t tag, std::uint16_t value)
{
    QByteArray data;
    appendLittleEndian<std::uint16_t>(data, value);
    add(dir, {tag, Short, 1, data});
}

void ExifBlock::addLong(Directory dir, std::uint16_t tag, std::uint32_t value)
{
    add(dir, {tag, Long, 1, le32(value)});
}

void ExifBlock::addRational(Directory dir, std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator)
{
    add(dir, {tag, Rational, 1, le32(numerator) + le32(denominator)});
}

void ExifBlock::addSignedRational(Directory dir, std::uint16_t tag, std::int32_t numerator, std::int32_t denominator)
{
    // Negative values are stored as their two's-complement bit patterns.
    add(dir, {tag, SignedRational, 1, le32(std::uint32_t(numerator)) + le32(std::uint32_t(denominator))});
}

void ExifBlock::addUndefined(Directory dir, std::uint16_t tag, const QByteArray &bytes)
{
    add(dir, {tag, Undefined, std::uint32_t(bytes.size()), bytes});
}

// Lays the directory out at the end of `tiff`, its values longer than four
// bytes right after it, each on an even offset as TIFF asks.
void ExifBlock::appendDirectory(QByteArray &tiff, QList<Entry> entries, std::uint32_t nextDirectory)
{
    // Entries are sorted by ascending tag. The list is a copy, so m_main and m_exif keep the order
    // in which they were added.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
    // Offsets count from the start of tiff, the "II" mark. Long values begin right after this
    // directory's own bytes.
    std::uint32_t dataOffset = std::uint32_t(tiff.size() + directorySize(int(entries.size())));
    QByteArray data;
    appendLittleEndian<std::uint16_t>(tiff, std::uint16_t(entries.size()));
    for (const Entry &e : entries) {
        appendLittleEndian<std::uint16_t>(tiff, e.tag);
        appendLittleEndian<std::uint16_t>(tiff, e.type);
        appendLittleEndian<std::uint32_t>(tiff, e.count);
        if (e.data.size() <= 4) {
            tiff.append(e.data);
            // A value shorter than 4 bytes is left-aligned and zero-padded to fill the field.
            tiff.append(4 - e.data.size(), '\0');
        } else {
            appendLittleEndian<std::uint32_t>(tiff, dataOffset + std::uint32_t(data.size()));
            data.append(e.data);
            if (data.size() % 2)
                data.append('\0');
        }
    }
    appendLittleEndian<std::uint32_t>(tiff, nextDirectory);
    tiff.append(data);
}

QByteArray ExifBlock::bytes() const
{
    QList<Entry> main = m_main;
    QList<Entry> exif = m_exif;
    QList<QByteArray> mainValues;
    for (const Entry &e : main)
        mainValues.append(e.data);
    // Stands in for the Exif pointer entry's 4-byte value, which fits inline and so adds nothing
    // to dataSize.
    mainValues.append(QByteArray(4, '\0'));
    // For example, two main entries, one a 10-byte string, give 8 + directorySize(3) = 42, plus
    // 10, so the offset is 60.
    const std::uint32_t exifOffset =
        std::uint32_t(TiffHeaderSize + directorySize(int(main.size()) + 1) + dataSize(mainValues));
    // The pointer can only be added once its offset is known; appendDirectory then sorts it into
    // tag order.
    main.append({ExifDirectoryPointer, Long, 1, le32(exifOffset)});

    // "II" marks little-endian order; the next two bytes, '*' and 0, form the 16-bit value 42.
    QByteArray tiff("II*\0", 4);
    appendLittleEndian<std::uint32_t>(tiff, TiffHeaderSize);
    appendDirectory(tiff, main, 0);
    // The Exif sub-directory must start exactly where the offset written into the main directory
    // says it does.
    Q_ASSERT(std::uint32_t(tiff.size()) == exifOffset);
    appendDirectory(tiff, exif, 0);
    // The six-byte "Exif" signature with two NULs comes before the TIFF data, which all offsets
    // count from.
    return QByteArray("Exif\0\0", 6) + tiff;
}
