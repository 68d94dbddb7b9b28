// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A translation named stem_<language> from the folder, "de_DE" falling back
// to "de"; null where there is none or it cannot be read.
QTranslator *Load(QCoreApplication &application, const QString &stem, const QString &language,
                  const QString &folder)
{
    auto *translator = new QTranslator(&application);
    QString name = stem + QLatin1Char('_') + language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Down to the language alone, never to the bare stem.
    for (;;) {
        if (translator->load(name, folder, QString(), QStringLiteral(".qm")) && !translator->isEmpty())
            return translator;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut <= stem.size())
            break;
        name.truncate(cut);
    }
    delete translator;
    return nullptr;
}

} // namespace

const QString Translations::ProgramFolder = QStringLiteral(":/translations");

QString Translations::Install(QCoreApplication &application)
{
    return Install(application, QLocale::system().uiLanguages(), ProgramFolder, QtFolders());
}

QString Translations::Install(QCoreApplication &application, const QStringList &languages,
                              const QString &programFolder, const QStringList &qtFolders)
{
    for (const QString &language : languages) {
        // The language the program is written in ends the search: a user
        // who prefers English to German reads English.
        if (QLocale(language).language() == QLocale::English)
            return QString();
        QTranslator *own = Load(application, QStringLiteral("setup"), language, programFolder);
        if (!own)
            continue;
        for (const QString &folder : qtFolders) {
            if (QTranslator *qt = Load(application, QStringLiteral("qtbase"), language, folder)) {
                QCoreApplication::installTranslator(qt);
                break;
            }
        }
        QCoreApplication::installTranslator(own);
        return own->language();
    }
    return QString();
}

QStringList Translations::QtFolders()
{
    QStringList folders;
#ifdef Q_OS_WIN
    // The installer puts Qt's translations beside the program.
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#endif
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}
