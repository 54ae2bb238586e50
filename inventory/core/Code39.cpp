/*
 * Turns a product code into Code 39 bars and the texts shown with them. framed() comes first: it
 * gives the upper case and the asterisks at both ends that the functions taking a framed code
 * count on. The wide and narrow elements are packed into 16-bit patterns at compile time;
 * pattern() finds one by its character's place in the alphabet, and bars() joins the set bits into
 * runs to draw.
 */
#include "Code39.h"

#include <QCoreApplication>
#include <array>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Code39)
};

} // namespace

namespace inventory::code39 {

namespace {

// The standard's patterns: for each character of the alphabet its nine elements, bar first,
// "1" wide and "0" narrow.
constexpr std::array<const char*, 44> elements = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
    "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
    "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
    "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
    "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
    "011010000", "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
    "000101010", "010010100"};

// Shifts the modules in from the right, so the first ends up highest. Three wide and six narrow
// elements make 3 * 3 + 6 = 15 modules, and the gap fills the sixteenth bit. For "0", 000110100
// becomes 1 0 1 000 111 0 111 0 1 and then the gap 0.
constexpr quint16 toModules(const char* wideElements) {
    quint16 modules = 0;
    for (int element = 0; element < 9; ++element) {
        const bool bar = element % 2 == 0;
        const int width = wideElements[element] == '1' ? 3 : 1;
        for (int module = 0; module < width; ++module) {
            modules = static_cast<quint16>((modules << 1) | (bar ? 1 : 0));
        }
    }
    return static_cast<quint16>(modules << 1); // the gap
}

constexpr std::array<quint16, 44> makeTable() {
    std::array<quint16, 44> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = toModules(elements[i]);
    }
    return table;
}

constexpr std::array<quint16, 44> table = makeTable();
static_assert(table[0] == 0b1010001110111010, "0 is bar, space, bar, wide space, ...");
static_assert(table[43] == 0b1000101110111010, "* is the start and stop character");

} // namespace

std::optional<quint16> pattern(QChar character) {
    for (size_t i = 0; i < table.size(); ++i) {
        // One index serves both arrays, so the alphabet and the patterns must keep the same order.
        // Lower-case letters are not found, which is why framed() raises them.
        if (character == QLatin1Char(alphabet[i])) {
            return table[i];
        }
    }
    return std::nullopt;
}

QString framed(const QString& code) {
    QString text = code;
    if (!text.startsWith(u'*')) {
        text.prepend(u'*');
    }
    // A lone "*" is both start and end of the text, so the size test makes sure a second one is
    // added: an empty code becomes "**", and "*12" becomes "*12*".
    if (text.size() < 2 || !text.endsWith(u'*')) {
        text.append(u'*');
    }
    return text.toUpper();
}

std::optional<QChar> firstUnencodable(const QString& framedCode) {
    const QStringView content = QStringView(framedCode).mid(1, framedCode.size() - 2);
    for (const QChar character : content) {
        // The "*" has a pattern of its own, so pattern() alone would let it pass: "*A*B*" gives
        // back the middle "*".
        if (character == u'*' || !pattern(character)) {
            return character;
        }
    }
    return std::nullopt;
}

bool hasContent(const QString& code) {
    QString content = code.trimmed();
    while (content.startsWith(u'*')) {
        content.remove(0, 1);
    }
    while (content.endsWith(u'*')) {
        content.chop(1);
    }
    // Trimmed again because blanks may stand between the asterisks: "* *" has no content.
    return !content.trimmed().isEmpty();
}

QList<Bar> bars(const QString& framedCode) {
    QList<Bar> runs;
    int module = 0;
    for (const QChar character : framedCode) {
        const std::optional<quint16> modules = pattern(character);
        if (!modules) {
            // One character without a pattern drops the bars already gathered, so a partial code
            // is never returned.
            return {};
        }
        for (int bit = modulesPerCharacter - 1; bit >= 0; --bit, ++module) {
            if ((*modules >> bit & 1) == 0) {
                continue;
            }
            // A set bit right after the last bar widens it; otherwise a new bar starts. "*"
            // (1000101110111010) gives bars at 0, 4, 6, 10 and 14, with widths 1, 1, 3, 3 and 1.
            // The gap bit keeps the bars of neighbouring characters apart.
            if (!runs.isEmpty() && runs.last().start + runs.last().width == module) {
                ++runs.last().width;
            } else {
                runs.append({module, 1});
            }
        }
    }
    return runs;
}

int moduleCount(const QString& framedCode) {
    // Counts the gap after the last character too: "*12*" is 4 * 16 = 64 modules.
    return static_cast<int>(framedCode.size()) * modulesPerCharacter;
}

QString readableLine(const QString& framedCode, const QString& caption) {
    return framedCode.mid(1, framedCode.size() - 2) + QStringLiteral(" - ") + caption;
}

QString noCodeMessage() {
    return Text::tr("This product has no UPC, so there is no bar code to show or print. Type "
                    "its code in the UPC box first.");
}

QString unencodableMessage(QChar character) {
    return Text::tr("The character \u201C%1\u201D cannot be put in a Code 39 bar code, so "
                    "this code cannot be drawn or printed. Code 39 carries digits, the "
                    "letters A to Z, blanks and - . $ / + %.")
        .arg(character);
}

} // namespace inventory::code39
