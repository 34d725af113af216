/*
 * Puts text on one line by making each line break a single space.
 */
#include "SingleLine.h"

QString singleLine(QString text)
{
    // Pairs go first, so CR LF gives one space, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}
