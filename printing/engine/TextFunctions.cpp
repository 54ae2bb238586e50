/*
 * Replaces at most one carriage return and one line feed per pass and repeats until a pass changes
 * nothing.
 */
#include "TextFunctions.h"

namespace printing {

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
            // The return has already become the space, so "a\r\nb" gives "a b" with one space.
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

} // namespace printing
