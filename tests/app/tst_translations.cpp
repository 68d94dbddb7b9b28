// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "richtextreader.h"
#include "thelpform.h"
#include "translations.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

namespace {

// A text of the program's own and one of Qt's standard buttons.
QString ProgramText()
{
    // The context and source text are those of the program's own catalogue. With no translator
    // installed, translate hands back the source text, so English gives "Next" and German gives
    // "Weiter".
    return QCoreApplication::translate("TPopupForm", "Next");
}

// This looks up a text in Qt's own context, so it changes only when Qt's catalogue is installed
// alongside the program's. It can therefore stay "Cancel" while ProgramText is already German.
QString QtText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Only translators parented to the application are found here. The tests' checks for an empty list
// look in the same place.
void RemoveTranslators()
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // This runs after every test function and every data row, so each row starts with no
    // translators and English texts.
    void cleanup();

    void languageChosen_data();
    void languageChosen();
    void unreadableTranslationGivesEnglish_data();
    void unreadableTranslationGivesEnglish();
    void withoutQtsOwnTheProgramIsStillTranslated();
    void germanInstructionsReadAsText();
    void systemLanguage();
};

void tst_Translations::cleanup()
{
    RemoveTranslators();
}

// Each row gives the preferred languages in order, the code Install must return (empty for
// English) and the two expected texts. "de-AT" reaches German by its language alone. "fr-FR,
// de-DE" passes over French, which has no catalogue, and takes German. "en-GB, de-DE" stops at
// English, so English earlier in the list wins over a later German.
void tst_Translations::languageChosen_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German") << QStringList{ "de-DE" } << "de" << "Weiter" << "Abbrechen";
    QTest::newRow("German alone") << QStringList{ "de" } << "de" << "Weiter" << "Abbrechen";
    QTest::newRow("German of Austria") << QStringList{ "de-AT", "en-US" } << "de" << "Weiter" << "Abbrechen";
    QTest::newRow("first with a translation") << QStringList{ "fr-FR", "de-DE" } << "de" << "Weiter"
                                              << "Abbrechen";
    QTest::newRow("English before German") << QStringList{ "en-GB", "de-DE" } << "" << "Next" << "Cancel";
    QTest::newRow("English") << QStringList{ "en-US" } << "" << "Next" << "Cancel";
    QTest::newRow("no translation") << QStringList{ "fr-FR" } << "" << "Next" << "Cancel";
    QTest::newRow("C locale") << QStringList{ "C" } << "" << "Next" << "Cancel";
    QTest::newRow("none") << QStringList{} << "" << "Next" << "Cancel";
}

void tst_Translations::languageChosen()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, installed);
    QFETCH(QString, next);
    QFETCH(QString, cancel);

    QCOMPARE(Translations::Install(*qApp, languages, Translations::ProgramFolder, Translations::QtFolders()),
             installed);
    QCOMPARE(ProgramText(), next);
    QCOMPARE(QtText(), cancel);
    // Nothing at all is installed for English.
    if (installed.isEmpty())
        QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
}

// A translation that cannot be read is passed over without a word.
void tst_Translations::unreadableTranslationGivesEnglish_data()
{
    // The truncated rows are cut from the real German catalogue, so the data function fails if
    // that built file cannot be opened.
    QFile built(Translations::ProgramFolder + QStringLiteral("/setup_de.qm"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray qm = built.readAll();

    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a translation") << QByteArray("<TS version=\"2.1\" language=\"de\"></TS>");
    // Half the file keeps a valid beginning but ends early.
    QTest::newRow("cut short") << qm.left(qm.size() / 2);
    QTest::newRow("header only") << qm.left(16);
}

void tst_Translations::unreadableTranslationGivesEnglish()
{
    QFETCH(QByteArray, content);
    // The fresh folder holds only the damaged setup_de.qm, so the program has no other German
    // catalogue to find.
    QTemporaryDir folder;
    QFile damaged(folder.filePath(QStringLiteral("setup_de.qm")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(content);
    damaged.close();

    // Qt's folders are still given, yet nothing may stay installed. A failed program catalogue
    // also keeps Qt's texts English.
    QCOMPARE(Translations::Install(*qApp, { "de-DE" }, folder.path(), Translations::QtFolders()), QString());
    QCOMPARE(ProgramText(), QStringLiteral("Next"));
    QCOMPARE(QtText(), QStringLiteral("Cancel"));
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
}

void tst_Translations::withoutQtsOwnTheProgramIsStillTranslated()
{
    // With an empty folder as the only place for Qt's catalogue, Install still reports "de", and
    // only the program's text changes.
    QTemporaryDir empty;
    QCOMPARE(Translations::Install(*qApp, { "de-DE" }, Translations::ProgramFolder, { empty.path() }),
             QStringLiteral("de"));
    QCOMPARE(ProgramText(), QStringLiteral("Weiter"));
    QCOMPARE(QtText(), QStringLiteral("Cancel"));
}

// The translated instructions are rich text too: their markup must come
// through whole, and the letters beyond ASCII as letters.
void tst_Translations::germanInstructionsReadAsText()
{
    // The instructions below come out German only because the catalogue is installed first.
    QCOMPARE(Translations::Install(*qApp, { "de-DE" }, Translations::ProgramFolder, Translations::QtFolders()),
             QStringLiteral("de"));
    QTextDocument document;
    // RichTextReader::load parses the returned markup into the document, and toPlainText then
    // drops all formatting.
    RichTextReader::load(&document, THelpForm::InstructionsText("KELDO", "QRV-PIN-40", true, true, true));
    const QString text = document.toPlainText();

    // The checked phrases hold letters such as ü and ä, the quotes „ and “, and an em dash. Each
    // must arrive as that one character.
    QVERIFY2(text.startsWith(QStringLiteral("Einstellprogramm für die Serie KELDO QRV-PIN-40\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Gelbe Kreise informieren")));
    QVERIFY(text.contains(QStringLiteral("Hinweis: Setzen Sie die Jumper für jede Optionsgruppe \u2014 die")));
    QVERIFY(text.contains(QStringLiteral("„Installierte QRV-PIN-40-Karten anzeigen“ im Menü Datei")));
    // None of these four markup characters may survive into the plain text. One left over means
    // part of the markup was read as text.
    for (const QChar markup : { u'\\', u'{', u'}', u'%' })
        QVERIFY2(!text.contains(markup), qPrintable(text));
}

// Run with the environment that a user's session gives (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), the language expected in SETUP_EXPECTED_LANGUAGE.
void tst_Translations::systemLanguage()
{
    // Without the variable the test is skipped, so an ordinary run never depends on the caller's
    // locale.
    if (!qEnvironmentVariableIsSet("SETUP_EXPECTED_LANGUAGE"))
        QSKIP("Run by the suite with a session's environment");
    // This overload takes the languages from the session itself, so its result can only be
    // compared with what the suite expects.
    QCOMPARE(Translations::Install(*qApp), qEnvironmentVariable("SETUP_EXPECTED_LANGUAGE"));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
