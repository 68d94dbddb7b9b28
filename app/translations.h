// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program in its user's language. The texts are written in English; a
// translation of them is built into the program, and Qt's own translation
// of the same language (its standard buttons and message boxes) is read
// from where Qt keeps its translations, or on Windows from a folder beside
// the program. Nothing is installed for English, for a language without a
// translation, or where a translation cannot be read: the program is then
// the English one, and says nothing about it.
class Translations
{
public:
    // Where the program's own translations are built in.
    static const QString ProgramFolder;

    // By the user interface languages of the system, most preferred first.
    static QString Install(QCoreApplication &application);

    // Goes through the languages (BCP 47 names, "de-DE") in order up to
    // the first that is English or has a translation among the program's
    // own in programFolder; for that one it installs the program's and
    // Qt's own from the first of qtFolders that holds it. Returns the
    // language of the program's translation installed ("de"), empty for
    // none. The translators belong to the application.
    static QString Install(QCoreApplication &application, const QStringList &languages,
                           const QString &programFolder, const QStringList &qtFolders);

    // Where Qt's own translations are looked for.
    static QStringList QtFolders();
};

#endif
