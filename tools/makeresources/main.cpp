// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardpainter.h"
#include "bmpwriter.h"
#include "cameraeffects.h"
#include "cardicon.h"
#include "exifblock.h"
#include "icowriter.h"
#include "jpegwriter.h"
#include "polaritybitmap.h"
#include "themeicon.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// Used for the rendered scene, for develop, and for the pixel dimensions in the metadata, so all
// three agree.
const QSize PhotoSize(545, 600);
constexpr int PhotoQuality = 92;
// A constant seed, so each run hands develop the same value.
constexpr std::uint32_t SensorSeed = 0x1c0ffee;

// Invented camera-style metadata; the maker and model are not real ones.
QByteArray cameraMetadata()
{
    using D = ExifBlock::Directory;
    // One timestamp string is shared by three date tags so they never disagree.
    const QByteArray taken = "2003:04:17 14:32:08";
    ExifBlock exif;
    exif.addAscii(D::Main, 0x010F, "Larkspur Imaging");
    exif.addAscii(D::Main, 0x0110, "LK-410 Digital");
    exif.addShort(D::Main, 0x0112, 1);
    exif.addRational(D::Main, 0x011A, 72, 1);
    exif.addRational(D::Main, 0x011B, 72, 1);
    exif.addShort(D::Main, 0x0128, 2);
    exif.addAscii(D::Main, 0x0131, "LK-410 v1.02");
    exif.addAscii(D::Main, 0x0132, taken);
    exif.addShort(D::Main, 0x0213, 1);
    exif.addRational(D::Exif, 0x829A, 1, 60);
    exif.addRational(D::Exif, 0x829D, 56, 10);
    exif.addShort(D::Exif, 0x8822, 2);
    exif.addShort(D::Exif, 0x8827, 100);
    exif.addUndefined(D::Exif, 0x9000, "0220");
    exif.addAscii(D::Exif, 0x9003, taken);
    exif.addAscii(D::Exif, 0x9004, taken);
    exif.addUndefined(D::Exif, 0x9101, QByteArray("\x01\x02\x03\x00", 4));
    exif.addSignedRational(D::Exif, 0x9204, 0, 10);
    exif.addShort(D::Exif, 0x9207, 5);
    exif.addShort(D::Exif, 0x9209, 0);
    exif.addRational(D::Exif, 0x920A, 127, 10);
    exif.addUndefined(D::Exif, 0xA000, "0100");
    exif.addShort(D::Exif, 0xA001, 1);
    // Taken from PhotoSize rather than typed out, so the recorded size follows any change to the
    // photo size.
    exif.addLong(D::Exif, 0xA002, std::uint32_t(PhotoSize.width()));
    exif.addLong(D::Exif, 0xA003, std::uint32_t(PhotoSize.height()));
    return exif.bytes();
}

// Reports the path and byte count on stdout on success; on failure prints to stderr and returns
// false.
bool writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(file.fileName()), static_cast<long long>(bytes.size()));
    return true;
}

// The theme icon is made by every build that installs the program, so it
// has a command of its own that skips the slow photograph.
int writeThemeIcon(const char *sizeArgument, const char *path)
{
    bool sizeOk = false;
    // Non-numeric text fails toInt; a bad size returns 2, the same code main uses for bad
    // arguments, while a failed save returns 1.
    const int size = QString::fromLocal8Bit(sizeArgument).toInt(&sizeOk);
    if (!sizeOk || size < 16 || size > 1024) {
        std::fprintf(stderr, "makeresources: icon size %s is not between 16 and 1024\n", sizeArgument);
        return 2;
    }
    // The format is named explicitly, so the path's suffix does not decide it.
    if (!ThemeIcon::render(size).save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The theme-icon form is checked first and needs exactly four arguments; with any other count
    // it falls through to the usage check.
    if (argc == 4 && std::strcmp(argv[1], "--theme-icon") == 0)
        return writeThemeIcon(argv[2], argv[3]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeresources <output directory>\n"
                             "       makeresources --theme-icon <size> <png>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The output directory is not created; it must already exist.
    if (!out.exists()) {
        std::fprintf(stderr, "makeresources: no directory %s\n", argv[1]);
        return 2;
    }

    // The scene is drawn at PhotoSize and then developed with the same size and the fixed seed.
    const QImage scene = BoardPainter(PhotoSize).render();
    const QImage photo = CameraEffects::develop(scene, PhotoSize, SensorSeed);
    // The && chain stops at the first failed write, so later files are not attempted and the exit
    // code is 1.
    const bool ok = writeFile(out, "board.jpg", JpegWriter(PhotoQuality, cameraMetadata()).encode(photo))
                    && writeFile(out, "polarity.bmp", BmpWriter::encode(PolarityBitmap::render()))
                    && writeFile(out, "setup.ico", IcoWriter::encode(CardIcon::picture()));
    return ok ? 0 : 1;
}
