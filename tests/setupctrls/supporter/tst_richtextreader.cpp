// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "instructionstext.h"
#include "richtextreader.h"

#include <QtTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The text the instructions RTF must yield. Each \par gives a newline, so the \par\par pairs leave
// one blank line between paragraphs. \emdash gives U+2014, and the CR LF pairs between RTF lines
// add nothing.
const QString instructionsPlain = QStringLiteral(
    "KELDO QRV-PIN-40 Series Settings Program\n\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\n\n"
    "Yellow circles provide information on configuring jumpers and switches.\n\n"
    "Blue circles are informational only. They provide information on standard and optional "
    "features of the product family.\n\n"
    "Red circles handle calibration and types of configuration that require actually controlling "
    "the hardware device. Run this settings program again once the card is installed. Repeat the "
    "setup circles (using the same settings) to configure this program, then perform the "
    "calibration circles.\n\n"
    "Mouse over the highlight circles to see configuration or information popups for setup, "
    "features, and calibration. Click a highlight circle to make its popup remain on-screen. You "
    "can have all or as many of these popups onscreen at the same time as you desire.\n\n"
    "Note: Make sure to set the jumpers for each option group \u2014 the configuration options "
    "for each port are handled identically; this program only shows the setup once, but you need "
    "to perform this setup for each group of options on your device.\n\n");

// The character attributes a row compares, filled by lookOf. Since hint defaults to AnyStyle, rows
// that expect no kind of face can leave it out of their braces.
struct Look
{
    bool bold;
    qreal pointSize;
    QColor colour; // invalid: no colour of its own
    QString family; // empty: none of its own
    QFont::StyleHint hint = QFont::AnyStyle; // the face to fall back on
};

// Reads colour and style hint only when the format holds those properties, so an unset colour
// stays an invalid QColor rather than whatever foreground() returns by default. The family is the
// first entry of fontFamilies, or an empty string when the list is empty.
Look lookOf(const QTextCharFormat &format)
{
    return {format.fontWeight() == QFont::Bold, format.fontPointSize(),
            format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(),
            format.fontFamilies().toStringList().value(0),
            format.hasProperty(QTextFormat::FontStyleHint) ? format.fontStyleHint() : QFont::AnyStyle};
}

// Walks every block and every fragment in document order. A fragment is a maximal stretch of one
// character format inside a block, so each differently formatted run comes back as its own entry.
QList<QTextFragment> fragments(const QTextDocument &document)
{
    QList<QTextFragment> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            result << it.fragment();
    }
    return result;
}

// Keeps embedded NUL bytes.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's terminating NUL, so N - 1 is its length: bytes("a\0b") has N 4 and
    // gives three bytes.
    return QByteArray(text, N - 1);
}

} // namespace

// Lets Look travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Look)

class tst_RichTextReader : public QObject
{
    Q_OBJECT

private slots:
    void instructionsText();
    void characterFormat_data();
    void characterFormat();
    void malformedInput_data();
    void malformedInput();
};

// Loads the shared instructions RTF and compares its plain text, then every fragment's look. A
// fragment whose text is a key in runs must match that entry, and any other fragment must have the
// grey body look. Every fragment must carry the sans-serif hint because font 0 is declared
// \fswiss. The last loop requires each listed run to appear as a fragment of its own, so a run
// that merged into its neighbours fails even if the text matched.
void tst_RichTextReader::instructionsText()
{
    QTextDocument document;
    RichTextReader::load(&document, InstructionsText);

    QCOMPARE(document.toPlainText(), instructionsPlain);

    // The four entries of the RTF's colour table, in order; the body text selects entry 0, grey.
    const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
    // Sizes are the RTF half-points halved: \fs32 gives 16 and \fs24 gives 12. Keys are exact
    // fragment texts, so "setup" and "setup circles" are looked up separately.
    const QHash<QString, Look> runs{
        {"KELDO QRV-PIN-40 Series Settings Program", {true, 16, grey, "Verdana"}},
        {"Yellow circles", {true, 12, yellow, "Verdana"}},
        {"Blue circles", {true, 12, blue, "Verdana"}},
        {"Red circles", {true, 12, red, "Verdana"}},
        {"setup circles", {false, 12, yellow, "Verdana"}},
        {"calibration circles", {false, 12, red, "Verdana"}},
        {"setup", {false, 12, yellow, "Verdana"}},
        {"features", {false, 12, blue, "Verdana"}},
        {"calibration", {false, 12, red, "Verdana"}},
        {"Note:", {true, 16, grey, "Verdana"}},
    };
    const Look body{false, 12, grey, "Verdana"};

    QSet<QString> seen;
    for (const QTextFragment &fragment : fragments(document)) {
        const QString text = fragment.text();
        // Unlisted fragments, such as body text between coloured runs, must have the body look.
        const Look expected = runs.value(text, body);
        const Look actual = lookOf(fragment.charFormat());
        QVERIFY2(actual.bold == expected.bold, qPrintable(text));
        QVERIFY2(actual.pointSize == expected.pointSize, qPrintable(text));
        QVERIFY2(actual.colour == expected.colour, qPrintable(text));
        QVERIFY2(actual.family == expected.family, qPrintable(text));
        QVERIFY2(actual.hint == QFont::SansSerif, qPrintable(text));
        seen << text;
    }
    for (auto it = runs.cbegin(); it != runs.cend(); ++it)
        QVERIFY2(seen.contains(it.key()), qPrintable(it.key()));
}

// Each row formats the run "x".
void tst_RichTextReader::characterFormat_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Look>("look");

    // Two fonts and a colour table whose entry 0 is empty, the auto colour. So \cf1 selects red,
    // and \cf0 gives no colour of its own.
    const QByteArray tables = R"({\fonttbl{\f0 Arial;}{\f1 Tahoma;}}{\colortbl;\red255\green0\blue0;})";

    // With no tables and no control words, the run gets 12 points, not bold, and neither colour
    // nor family.
    QTest::newRow("defaults") << QByteArray(R"({\rtf1 x})") << Look{false, 12, {}, {}};
    QTest::newRow("auto colour entry") << R"({\rtf1)" + tables + R"(\cf0 x})" << Look{false, 12, {}, "Arial"};
    QTest::newRow("colour entry") << R"({\rtf1)" + tables + R"(\cf1 x})" << Look{false, 12, Qt::red, "Arial"};
    // \cf9 lies past the two-entry table; the colour stays unset and the text is still read.
    QTest::newRow("colour beyond the table") << R"({\rtf1)" + tables + R"(\cf9 x})" << Look{false, 12, {}, "Arial"};
    QTest::newRow("font selected") << R"({\rtf1)" + tables + R"(\f1 x})" << Look{false, 12, {}, "Tahoma"};
    // \deff1 names font 1 as the default before the table defines it, and the run uses it with no
    // \f of its own.
    QTest::newRow("default font") << R"({\rtf1\deff1)" + tables + R"( x})" << Look{false, 12, {}, "Tahoma"};
    // Entries are written without braces of their own and end at their semicolons; a family name
    // may hold spaces.
    QTest::newRow("font table without entry groups")
        << QByteArray(R"({\rtf1{\fonttbl\f0 Arial;\f1 Courier New;}\f1 x})") << Look{false, 12, {}, "Courier New"};
    // Where the named face is missing, the kind of face the table gives
    // decides what is drawn instead.
    const QByteArray kinds = R"({\fonttbl{\f0\froman Times;}{\f1\fswiss\fprq2 Arial;}{\f2\fmodern Courier;}{\f3\fnil Odd;}{\f4 Plain;}})";
    QTest::newRow("roman face") << R"({\rtf1)" + kinds + R"(\f0 x})" << Look{false, 12, {}, "Times", QFont::Serif};
    QTest::newRow("swiss face") << R"({\rtf1)" + kinds + R"(\f1 x})" << Look{false, 12, {}, "Arial", QFont::SansSerif};
    QTest::newRow("modern face") << R"({\rtf1)" + kinds + R"(\f2 x})" << Look{false, 12, {}, "Courier", QFont::TypeWriter};
    QTest::newRow("no kind of face") << R"({\rtf1)" + kinds + R"(\f3 x})" << Look{false, 12, {}, "Odd"};
    // \f4 has no kind of face, so it must not inherit one from the entries before it in the table.
    QTest::newRow("kind not carried to the next entry")
        << R"({\rtf1)" + kinds + R"(\f4 x})" << Look{false, 12, {}, "Plain"};
    // \fs40 is 40 half-points, so 20 points.
    QTest::newRow("bold and size") << QByteArray(R"({\rtf1\b\fs40 x})") << Look{true, 20, {}, {}};
    QTest::newRow("bold off") << QByteArray(R"({\rtf1\b a\b0 x})") << Look{false, 12, {}, {}};
    // Bold, size, colour and font apply to "a" inside the group only. " x" after the closing brace
    // gets the outer state, whose family is font 0, the default when no \deff names another.
    QTest::newRow("group restores")
        << R"({\rtf1)" + tables + R"({\b\fs40\cf1\f1 a} x})" << Look{false, 12, {}, "Arial"};
    QTest::newRow("plain resets")
        << R"({\rtf1)" + tables + R"(\b\fs40\cf1\f1 a\plain x})" << Look{false, 12, {}, "Arial"};
    // A parameter too long for any integer still gives a size, clamped to 1638 points.
    QTest::newRow("huge size clamped") << QByteArray(R"({\rtf1\fs99999999999999999999 x})") << Look{false, 1638, {}, {}};
    QTest::newRow("negative size clamped") << QByteArray(R"({\rtf1\fs-5 x})") << Look{false, 1, {}, {}};
    // Each component is clamped into 0 to 255: 999 becomes 255, -4 becomes 0 and 128 is kept.
    QTest::newRow("colour components clamped")
        << QByteArray(R"({\rtf1{\colortbl;\red999\green-4\blue128;}\cf1 x})") << Look{false, 12, QColor(255, 0, 128), {}};
}

void tst_RichTextReader::characterFormat()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Look, look);

    QTextDocument document;
    RichTextReader::load(&document, rtf);

    const QList<QTextFragment> all = fragments(document);
    // Uses endsWith rather than equality because the run may carry the space before it, as " x"
    // does after a group closes.
    const auto x = std::find_if(all.cbegin(), all.cend(),
                                [](const QTextFragment &f) { return f.text().endsWith('x'); });
    // Stops the row here when no fragment ends with x, before the iterator is dereferenced.
    QVERIFY(x != all.cend());
    const Look actual = lookOf(x->charFormat());
    QCOMPARE(actual.bold, look.bold);
    QCOMPARE(actual.pointSize, look.pointSize);
    QCOMPARE(actual.colour, look.colour);
    QCOMPARE(actual.family, look.family);
    QCOMPARE(actual.hint, look.hint);
}

void tst_RichTextReader::malformedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // 100000 opening braces, the word, then 100000 closing braces; the "deep nesting" row expects
    // the text through all of those levels.
    const QByteArray deep = QByteArray(100000, '{') + "deep" + QByteArray(100000, '}');

    QTest::newRow("empty") << QByteArray() << "";
    // Input that is not RTF is shown as plain text. CR LF becomes one newline, and braces and
    // backslashes are kept as written.
    QTest::newRow("not rtf") << QByteArray("Hello,\r\nworld {\\b not rtf}") << "Hello,\nworld {\\b not rtf}";
    // Non-RTF bytes are read through code page 1252, so 0xE9 and 0x80 give the two characters
    // listed.
    QTest::newRow("not rtf, code page") << QByteArray("caf\xe9 \x80") << "caf\u00e9 \u20ac";
    QTest::newRow("header only") << QByteArray("{\\rtf") << "";
    QTest::newRow("missing closing braces") << QByteArray("{\\rtf1 Hello {\\b world") << "Hello world";
    // Surplus closing braces are dropped, and text after the outer group closes is still read.
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 Hello}}} world}") << "Hello world";
    QTest::newRow("braces only") << QByteArray("{\\rtf1}}}}{{{{") << "";
    QTest::newRow("stray backslash at the end") << QByteArray("{\\rtf1 Hello\\") << "Hello";
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 Hello\\pa") << "Hello";
    // A sign with no digits still ends the control word, and the space after it is consumed as its
    // delimiter, so "Hello" and "x" join.
    QTest::newRow("sign without digits") << QByteArray("{\\rtf1 Hello\\fs- x}") << "Hellox";
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 caf\\'e") << "caf";
    // With no hex digits after \', the letters that follow stay as text, giving "azzb".
    QTest::newRow("hex without digits") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
    QTest::newRow("unknown control words") << QByteArray("{\\rtf1 a\\foo b\\bar12 c\\baz-3 d}") << "abcd";
    QTest::newRow("overlong control word") << "{\\rtf1 a\\" + QByteArray(5000, 'q') + "1 b}" << "ab";
    QTest::newRow("huge parameters")
        << QByteArray("{\\rtf1 a\\cf99999999999 b\\u99999999999 xc\\f-99999999999 d}") << "abcd";
    QTest::newRow("huge fallback count") << QByteArray("{\\rtf1{\\uc99999999999\\u233 skipped}c}") << "\u00e9c";
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 caf\\u233?, \\uc2 a\\u8212\\'97\\'97b}") << "caf\u00e9, a\u2014b";
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1\\u-3?}") << "\ufffd";
    QTest::newRow("hex in code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'93q\\'94 \\'80\\'e9}") << "\u201cq\u201d \u20ac\u00e9";
    QTest::newRow("escaped characters") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << "{a}\\";
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\tab b\\line c\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
        << "a\tb\nc\u2014\u2013\u2022\u2018\u2019\u201c\u201d";
    // \par gives a newline, as does a backslash directly before CR LF, while the bare CR LF after
    // "\par\par b" adds nothing.
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 a\\par\\par b\\\r\nc}") << "a\n\nb\nc";
    // Groups opened by \* are skipped whole, nested groups included.
    QTest::newRow("ignorable destinations")
        << QByteArray("{\\rtf1 a{\\*\\generator Writer 1.0;}{\\*\\unknown {nested} text}b}") << "ab";
    // A \* that does not open a group skips nothing: b is still read.
    QTest::newRow("star inside a group") << QByteArray("{\\rtf1 a\\*\\b b}") << "ab";
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}a{\\pict\\pngblip 89504e47}b}") << "ab";
    // \bin4 takes the four bytes }{}} as data rather than braces; the next } closes the picture
    // group, and b follows.
    QTest::newRow("binary data") << QByteArray("{\\rtf1 a{\\pict\\bin4 }{}}}b}") << "ab";
    // A \bin count larger than the input swallows the rest, leaving only "a".
    QTest::newRow("binary beyond the end") << QByteArray("{\\rtf1 a\\bin99999999999 b") << "a";
    // NUL, other control bytes, bare CR LF and an escaped carriage return all add no text.
    QTest::newRow("control characters") << bytes("{\\rtf1 a\0b\x01" "c\r\nd\\'0d}") << "abcd";
    QTest::newRow("deep nesting") << "{\\rtf1 " + deep + " end}" << "deep end";
}

// The document holds earlier text before each load, so every row also checks that load replaces
// the content instead of adding to it.
void tst_RichTextReader::malformedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QTextDocument document;
    document.setPlainText("previous content");
    RichTextReader::load(&document, rtf);

    QCOMPARE(document.toPlainText(), text);
}

QTEST_MAIN(tst_RichTextReader)
#include "tst_richtextreader.moc"
