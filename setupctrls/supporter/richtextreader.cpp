// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "richtextreader.h"

#include "namedfont.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Bounds against hostile input: real documents stay far below them, and they
// keep memory, arithmetic and the resulting layout sane.
constexpr std::size_t MaxGroupDepth = 1000;
// Parameters saturate here while digits are read, so "\fs99999999999" yields 1'000'000'000 and the
// qint64 never overflows; the negated value also fits in an int.
constexpr qint64 MaxParameter = 1'000'000'000;
// Font sizes are in half points, so the clamp keeps every run between 1 pt and 1638 pt.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;

// 12 pt, used when \fs has no parameter and after \plain.
constexpr int DefaultHalfPoints = 24;

// 0x80 to 0x9F of Windows-1252; the rest of the code page equals Latin-1.
// The unassigned bytes map to the same code point, as Windows does.
constexpr std::array<char16_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only 0x80 to 0x9F go through the table, indexed from zero, so 0x85 takes entry 5; every other
// byte is its own code point.
char16_t fromCp1252(uchar byte)
{
    return byte >= 0x80 && byte <= 0x9F ? Cp1252High[byte - 0x80] : char16_t(byte);
}

// ASCII letters only, so a control word's name ends at the first digit, hyphen, space or symbol.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A non-hex character gives nullopt, which makes readHexCharacter stop early.
std::optional<int> hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// What a recognised control word does; apply dispatches on it.
enum class Word {
    FontTable,
    ColourTable,
    SkippedDestination,
    CodePage,
    DefaultFont,
    FontFamily,
    Binary,
    Paragraph,
    Character,
    Unicode,
    UnicodeSkip,
    Font,
    Red,
    Green,
    Blue,
    Bold,
    Plain,
    FontSize,
    Colour,
};

// character is used only by Word::Character entries and family only by Word::FontFamily entries.
struct KnownWord
{
    std::string_view name;
    Word word;
    char16_t character = 0;
    // The kind of face a font table entry names, for the face to fall back
    // on where the named one is missing.
    QFont::StyleHint family = QFont::AnyStyle;
};

// Names match exactly and case-sensitively; a word not listed here gets nullptr from findWord and
// has no effect, unless it follows \*, in which case its group is skipped.
constexpr KnownWord KnownWords[] = {
    {"fonttbl", Word::FontTable},
    {"colortbl", Word::ColourTable},
    {"stylesheet", Word::SkippedDestination},
    {"info", Word::SkippedDestination},
    {"pict", Word::SkippedDestination},
    {"object", Word::SkippedDestination},
    {"header", Word::SkippedDestination},
    {"headerl", Word::SkippedDestination},
    {"headerr", Word::SkippedDestination},
    {"headerf", Word::SkippedDestination},
    {"footer", Word::SkippedDestination},
    {"footerl", Word::SkippedDestination},
    {"footerr", Word::SkippedDestination},
    {"footerf", Word::SkippedDestination},
    {"footnote", Word::SkippedDestination},
    {"listtable", Word::SkippedDestination},
    {"listoverridetable", Word::SkippedDestination},
    {"revtbl", Word::SkippedDestination},
    {"rsidtbl", Word::SkippedDestination},
    {"generator", Word::SkippedDestination},
    {"xmlnstbl", Word::SkippedDestination},
    {"filetbl", Word::SkippedDestination},
    {"fldinst", Word::SkippedDestination},
    {"themedata", Word::SkippedDestination},
    {"colorschememapping", Word::SkippedDestination},
    {"latentstyles", Word::SkippedDestination},
    {"datastore", Word::SkippedDestination},
    {"ansicpg", Word::CodePage},
    {"deff", Word::DefaultFont},
    {"froman", Word::FontFamily, 0, QFont::Serif},
    {"fswiss", Word::FontFamily, 0, QFont::SansSerif},
    {"fmodern", Word::FontFamily, 0, QFont::TypeWriter},
    {"fscript", Word::FontFamily, 0, QFont::Cursive},
    {"fdecor", Word::FontFamily, 0, QFont::Decorative},
    {"bin", Word::Binary},
    {"par", Word::Paragraph},
    {"line", Word::Character, 0x2028},
    {"tab", Word::Character, u'\t'},
    {"emdash", Word::Character, 0x2014},
    {"endash", Word::Character, 0x2013},
    {"emspace", Word::Character, 0x2003},
    {"enspace", Word::Character, 0x2002},
    {"bullet", Word::Character, 0x2022},
    {"lquote", Word::Character, 0x2018},
    {"rquote", Word::Character, 0x2019},
    {"ldblquote", Word::Character, 0x201C},
    {"rdblquote", Word::Character, 0x201D},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"f", Word::Font},
    {"red", Word::Red},
    {"green", Word::Green},
    {"blue", Word::Blue},
    {"b", Word::Bold},
    {"plain", Word::Plain},
    {"fs", Word::FontSize},
    {"cf", Word::Colour},
};

// Linear scan of the whole table comparing full names.
const KnownWord *findWord(QByteArrayView name)
{
    const std::string_view key(name.data(), std::size_t(name.size()));
    const auto found = std::find_if(std::begin(KnownWords), std::end(KnownWords),
                                    [key](const KnownWord &known) { return known.name == key; });
    return found == std::end(KnownWords) ? nullptr : found;
}

// Where the current group's characters go; Skipped discards them, and nested groups inherit it
// until the skipped group closes.
enum class Destination { Text, FontTable, ColourTable, Skipped };

// Each '{' copies the enclosing state, so the matching '}' restores the outer formatting simply by
// popping.
struct GroupState
{
    Destination destination = Destination::Text;
    // Set only by \* right after an opening brace, and cleared by the next control word.
    bool ignorable = false;
    bool bold = false;
    int halfPoints = DefaultHalfPoints;
    int colour = 0;
    int font = -1; // the document's default font
    int unicodeSkip = 1;
};

// Reads the RTF in one pass. Characters collect in m_run and are inserted with the innermost
// group's format only on flush, so every change of format, group or destination flushes first;
// otherwise earlier text would take the new format.
class Reader
{
public:
    Reader(QTextDocument *document, QByteArrayView rtf)
        : m_input(rtf), m_cursor(document)
    {
    }

    void read();

private:
    bool atEnd() const { return m_pos >= m_input.size(); }
    char peek() const { return m_input[m_pos]; }
    // Never empty: m_groups starts with one state and closeGroup never pops the last.
    GroupState &group() { return m_groups.back(); }

    void openGroup();
    void closeGroup();
    void readControl(bool atGroupStart);
    void readControlWord();
    void readHexCharacter();
    void apply(const KnownWord &known, std::optional<int> parameter);
    void applyFormat(Word word, std::optional<int> parameter);
    void endParagraph();
    void setCodePage(std::optional<int> codePage);
    void skipBinary(std::optional<int> length);
    bool skippedAsFallback();
    void textByte(uchar byte);
    void appendByte(uchar byte);
    void appendChar(char16_t character);
    void commitFont();
    void commitColour();
    void flush();
    QTextCharFormat currentFormat() const;

    QByteArrayView m_input;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_groups{GroupState{}};
    // Braces opened beyond MaxGroupDepth, so their closing braces can be matched without popping
    // kept states.
    int m_overflowDepth = 0;
    // True only for the token right after '{', or right after a \* that itself followed '{'.
    bool m_atGroupStart = false;
    int m_fallbackToSkip = 0;
    std::optional<QStringDecoder> m_decoder; // none: Windows-1252
    QString m_run;

    struct TableFont
    {
        QString family;
        QFont::StyleHint hint;
    };
    QHash<int, TableFont> m_fonts;
    int m_defaultFont = 0;
    // Number of the font table entry being read, set by \f inside the table.
    int m_tableFont = 0;
    QString m_fontName;
    QFont::StyleHint m_fontHint = QFont::AnyStyle;

    // Indexed by the \cf number, in the order entries end with ';'.
    QList<QColor> m_colours;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;
};

// Bare CR and LF bytes are ignored here; m_atGroupStart is cleared for every other token, so only
// the one right after a brace sees it set.
void Reader::read()
{
    m_cursor.beginEditBlock();
    while (!atEnd()) {
        const char c = m_input[m_pos++];
        if (c == '\r' || c == '\n')
            continue;
        const bool atGroupStart = std::exchange(m_atGroupStart, false);
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            readControl(atGroupStart);
            break;
        default:
            textByte(uchar(c));
        }
    }
    // Inserts text left pending when the input ends, including unbalanced input.
    flush();
    m_cursor.endEditBlock();
}

// Flushes first so pending text keeps the outer group's format.
void Reader::openGroup()
{
    flush();
    m_fallbackToSkip = 0;
    // Beyond the cap the nested groups share the innermost kept state.
    if (m_groups.size() > MaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    // Copied by value before push_back, since a reallocation would invalidate a reference into the
    // vector.
    GroupState inner = group();
    inner.ignorable = false;
    m_groups.push_back(inner);
    m_atGroupStart = true;
}

// Extra closing braces at the outermost level are ignored, so the base state is never popped.
void Reader::closeGroup()
{
    flush();
    m_fallbackToSkip = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_groups.size() == 1)
        return;
    // Commits a last font entry that has no trailing ';', as in {\f0\froman Times}.
    if (group().destination == Destination::FontTable && !m_fontName.isEmpty())
        commitFont();
    m_groups.pop_back();
}

// A trailing backslash at the end of input is dropped.
void Reader::readControl(bool atGroupStart)
{
    if (atEnd())
        return;
    const char c = peek();
    if (isLetter(c)) {
        readControlWord();
        return;
    }
    ++m_pos;
    switch (c) {
    case '\'':
        readHexCharacter();
        return;
    case '*':
        // Marks a destination that may be skipped when not understood; it
        // only has that meaning right after the group's opening brace.
        if (atGroupStart) {
            group().ignorable = true;
            m_atGroupStart = true;
        }
        return;
    }
    // Any other control symbol counts as one fallback character.
    if (skippedAsFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        appendByte(uchar(c));
        break;
    case '~':
        appendChar(0x00A0);
        break;
    case '_':
        appendChar(0x2011);
        break;
    // A backslash followed by a line break ends the paragraph, as \par does.
    case '\r':
    case '\n':
        endParagraph();
        break;
    }
}

// Example: "\fs-20 x" gives name "fs" and parameter -20, and the single space is eaten so "x" is
// text; a '-' with no digits after it is consumed and no parameter is given.
void Reader::readControlWord()
{
    const qsizetype start = m_pos;
    while (!atEnd() && isLetter(peek()))
        ++m_pos;
    const QByteArrayView name = m_input.sliced(start, m_pos - start);

    std::optional<int> parameter;
    const bool negative = !atEnd() && peek() == '-';
    if (negative)
        ++m_pos;
    if (!atEnd() && isDigit(peek())) {
        qint64 value = 0;
        while (!atEnd() && isDigit(peek()))
            value = std::min(value * 10 + (m_input[m_pos++] - '0'), MaxParameter);
        parameter = int(negative ? -value : value);
    }
    if (!atEnd() && peek() == ' ')
        ++m_pos;

    const KnownWord *known = findWord(name);
    // Binary data is raw bytes that could look like braces; it must be
    // stepped over whatever the destination.
    if (known && known->word == Word::Binary) {
        skipBinary(parameter);
        return;
    }
    if (skippedAsFallback())
        return;
    GroupState &state = group();
    // Inside a skipped destination no word has any effect, so groups opened there stay skipped
    // too.
    if (state.destination == Destination::Skipped)
        return;
    const bool tableDestination = known
            && (known->word == Word::FontTable || known->word == Word::ColourTable);
    // After \*, any word other than \fonttbl or \colortbl skips the group, even a known one;
    // exchange clears the flag so later words in the group are read normally.
    if (std::exchange(state.ignorable, false) && !tableDestination) {
        flush();
        state.destination = Destination::Skipped;
        return;
    }
    if (known)
        apply(*known, parameter);
}

// Needs two hex digits: "\'e9" gives 14*16+9 = 233. At a non-hex character it stops and that
// character is read as ordinary input, so a lone valid first digit is lost.
void Reader::readHexCharacter()
{
    int byte = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const std::optional<int> value = atEnd() ? std::nullopt : hexValue(peek());
        if (!value)
            return;
        ++m_pos;
        byte = byte * 16 + *value;
    }
    // The whole \'hh escape counts as a single fallback character.
    if (!skippedAsFallback())
        appendByte(uchar(byte));
}

// Destination words flush first so pending text goes to the Text destination it was typed in;
// formatting words fall through to applyFormat only in text.
void Reader::apply(const KnownWord &known, std::optional<int> parameter)
{
    GroupState &state = group();
    switch (known.word) {
    case Word::FontTable:
        flush();
        state.destination = Destination::FontTable;
        return;
    case Word::ColourTable:
        flush();
        state.destination = Destination::ColourTable;
        return;
    case Word::SkippedDestination:
        flush();
        state.destination = Destination::Skipped;
        return;
    case Word::CodePage:
        setCodePage(parameter);
        return;
    case Word::DefaultFont:
        flush();
        // The default font is resolved when the format is built, so \deff also affects groups
        // already open with font -1.
        m_defaultFont = parameter.value_or(0);
        return;
    case Word::FontFamily:
        if (state.destination == Destination::FontTable)
            m_fontHint = known.family;
        return;
    case Word::Paragraph:
        endParagraph();
        return;
    case Word::Character:
        appendChar(known.character);
        return;
    case Word::Unicode:
        if (parameter) {
            // Writers give code points above 32767 as negative numbers.
            const int code = *parameter < 0 ? *parameter + 0x10000 : *parameter;
            if (code >= 0 && code <= 0xFFFF)
                appendChar(char16_t(code));
            m_fallbackToSkip = state.unicodeSkip;
        }
        return;
    case Word::UnicodeSkip:
        // A negative count becomes 0 and a missing one becomes 1.
        state.unicodeSkip = std::max(parameter.value_or(1), 0);
        return;
    case Word::Font:
        if (state.destination == Destination::FontTable) {
            m_tableFont = parameter.value_or(0);
            return;
        }
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (state.destination == Destination::ColourTable) {
            // Components clamp to 0–255, and any component marks the entry as given.
            const int value = std::clamp(parameter.value_or(0), 0, 255);
            (known.word == Word::Red ? m_red : known.word == Word::Green ? m_green : m_blue) = value;
            m_colourGiven = true;
        }
        return;
    case Word::Binary:
    case Word::Bold:
    case Word::Plain:
    case Word::FontSize:
    case Word::Colour:
        break;
    }
    // Formatting words in a font or colour table or a skipped group are ignored.
    if (state.destination == Destination::Text)
        applyFormat(known.word, parameter);
}

// "\b" and "\b1" turn bold on; "\b0" turns it off.
void Reader::applyFormat(Word word, std::optional<int> parameter)
{
    flush();
    GroupState &state = group();
    switch (word) {
    case Word::Bold:
        state.bold = parameter.value_or(1) != 0;
        break;
    case Word::Plain:
        state.bold = false;
        state.halfPoints = DefaultHalfPoints;
        state.colour = 0;
        // Back to the document's default font.
        state.font = -1;
        break;
    case Word::FontSize:
        state.halfPoints = parameter ? std::clamp(*parameter, MinHalfPoints, MaxHalfPoints)
                                     : DefaultHalfPoints;
        break;
    case Word::Colour:
        state.colour = parameter.value_or(0);
        break;
    case Word::Font:
        state.font = parameter.value_or(0);
        break;
    default:
        break;
    }
}

// Paragraph breaks count only in body text.
void Reader::endParagraph()
{
    if (group().destination != Destination::Text)
        return;
    flush();
    m_cursor.insertBlock();
}

// Each \ansicpg replaces the decoder; 1252, a missing number or a name QStringDecoder does not
// know all fall back to the built-in table.
void Reader::setCodePage(std::optional<int> codePage)
{
    m_decoder.reset();
    if (!codePage || *codePage == 1252)
        return;
    // For example \ansicpg1251 asks for "windows-1251"; bytes are fed one at a time, and the
    // stateful decoder carries any partial sequence into the next call.
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(*codePage)).constData());
    if (decoder.isValid())
        m_decoder.emplace(std::move(decoder));
}

// Clamped to what is left of the input, so m_pos never passes the end; a missing or negative
// length skips nothing.
void Reader::skipBinary(std::optional<int> length)
{
    m_pos += std::clamp<qsizetype>(length.value_or(0), 0, m_input.size() - m_pos);
}

// After \uN the next characters are a fallback for readers without Unicode.
bool Reader::skippedAsFallback()
{
    if (m_fallbackToSkip == 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

// ';' ends an entry in the font and colour tables but is a literal character in text.
void Reader::textByte(uchar byte)
{
    if (skippedAsFallback())
        return;
    if (byte == ';') {
        if (group().destination == Destination::FontTable) {
            commitFont();
            return;
        }
        if (group().destination == Destination::ColourTable) {
            commitColour();
            return;
        }
    }
    appendByte(byte);
}

void Reader::appendByte(uchar byte)
{
    if (!m_decoder) {
        appendChar(fromCp1252(byte));
        return;
    }
    const char raw = char(byte);
    const QString decoded = (*m_decoder)(QByteArrayView(&raw, 1));
    for (const QChar c : decoded)
        appendChar(c.unicode());
}

// Control characters other than tab are dropped; characters in a colour table or skipped group are
// discarded.
void Reader::appendChar(char16_t character)
{
    if (character < 0x20 && character != u'\t')
        return;
    switch (group().destination) {
    case Destination::Text:
        m_run += QChar(character);
        break;
    case Destination::FontTable:
        m_fontName += QChar(character);
        break;
    case Destination::ColourTable:
    case Destination::Skipped:
        break;
    }
}

// Names are trimmed, and an empty name is not stored; a repeated font number replaces the earlier
// entry, and the hint is reset for the next entry either way.
void Reader::commitFont()
{
    const QString name = m_fontName.trimmed();
    if (!name.isEmpty())
        m_fonts.insert(m_tableFont, {name, m_fontHint});
    m_fontName.clear();
    m_fontHint = QFont::AnyStyle;
}

// Example: {\colortbl;\red255\green0\blue0;} gives index 0 an invalid colour and index 1 red.
void Reader::commitColour()
{
    // An entry without components is "auto": the reader's default colour.
    m_colours.append(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
    // Components reset so an entry never inherits values from the previous one.
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

void Reader::flush()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, currentFormat());
    m_run.clear();
}

// A colour index out of range or naming an "auto" entry leaves the foreground unset; a font number
// not in the table leaves the family unset.
QTextCharFormat Reader::currentFormat() const
{
    const GroupState &state = m_groups.back();
    QTextCharFormat format;
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(state.halfPoints / 2.0);
    if (state.colour >= 0 && state.colour < m_colours.size() && m_colours[state.colour].isValid())
        format.setForeground(m_colours[state.colour]);
    const auto font = m_fonts.constFind(state.font >= 0 ? state.font : m_defaultFont);
    if (font != m_fonts.cend()) {
        format.setFontFamilies(NamedFont::families(font->family));
        format.setFontStyleHint(font->hint);
    }
    return format;
}

// CRLF pairs and lone CRs both become one LF: "a\r\nb" gives "a\nb"; other bytes are read as
// Windows-1252.
QString plainText(QByteArrayView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uchar byte = uchar(text[i]);
        if (byte == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                continue;
            result += u'\n';
            continue;
        }
        result += QChar(fromCp1252(byte));
    }
    return result;
}

} // namespace

// Undo is turned off while loading so clearing and inserting leave no undo steps, then the
// previous setting is restored.
void RichTextReader::load(QTextDocument *document, QByteArrayView rtf)
{
    const bool undoRedo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    // Only input starting with "{\rtf" is parsed as RTF; anything else is shown as plain text.
    if (rtf.startsWith("{\\rtf"))
        Reader(document, rtf).read();
    else
        document->setPlainText(plainText(rtf));
    document->setUndoRedoEnabled(undoRedo);
}
