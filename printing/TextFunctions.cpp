/*
 * Cleans up strings for printing with three independent helpers that keep no state and change a
 * copy, never the caller's text.
 */
#include "TextFunctions.h"

namespace printing {

// Each pass handles the first CR and the first line feed, until a pass finds neither. In "a\r\nb"
// the CR becomes a space and the line feed is removed in the same pass, giving "a b".
QString removeLineBreaks(const QString& text) {
    QString result = text;
    bool changed = true;
    while (changed) {
        changed = false;
        bool replacedReturn = false;
        const qsizetype cr = result.indexOf(u'\r');
        if (cr >= 0) {
            result[cr] = u' ';
            changed = true;
            replacedReturn = true;
        }
        const qsizetype lf = result.indexOf(u'\n');
        if (lf == 0) {
            result.remove(0, 1);
            changed = true;
        } else if (lf > 0) {
            if (replacedReturn) {
                result.remove(lf, 1);
            } else {
                result[lf] = u' ';
            }
            changed = true;
        }
    }
    return result;
}

namespace {

// Upper-cases the character after every occurrence of the mark.
void capitaliseAfter(QString& text, const QString& mark) {
    qsizetype found = text.indexOf(mark);
    while (found >= 0) {
        const qsizetype next = found + mark.size();
        if (next >= text.size()) {
            break;
        }
        text[next] = text[next].toUpper();
        found = text.indexOf(mark, next);
    }
}

} // namespace

QString formalCase(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    QString result = text.left(1).toUpper() + text.mid(1).toLower();
    // The order matters: the space pass turns "John mcdonald" into "John Mcdonald", and only then
    // does "Mc" match and give "John McDonald".
    for (const QString& mark : {QStringLiteral(" "), QStringLiteral("."), QStringLiteral("Mc"),
                                QStringLiteral("O'"), QStringLiteral("-")}) {
        capitaliseAfter(result, mark);
    }
    // Leading spaces go last, because the space pass needs them to capitalise the first letter: "
    // ann" becomes " Ann", then "Ann".
    qsizetype start = 0;
    while (start < result.size() && result[start] == u' ') {
        ++start;
    }
    return result.mid(start);
}

QString stripQuotes(const QString& text) {
    QString result = text;
    if (result.startsWith(u'"')) {
        result.remove(0, 1);
    }
    if (result.endsWith(u'"')) {
        result.chop(1);
    }
    return result;
}

} // namespace printing
