// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "rawpicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Reading .ico goes through an image format plugin, which needs the
    // application's library paths.
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makerawpicture <picture> <raw>\n");
        return 2;
    }

    QImageReader reader(args.at(1));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "makerawpicture: %s: %s\n", qPrintable(args.at(1)), qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(args.at(2));
    const QByteArray data = RawPicture::encode(picture);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size()) {
        std::fprintf(stderr, "makerawpicture: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
