/*
 * Rewrites input via singleLine when that changes it, placing the cursor where the converted
 * prefix ends.
 */
#include "SingleLineValidator.h"

#include "SingleLine.h"

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    const QString line = singleLine(input);
    if (line != input) {
        pos = int(singleLine(input.left(pos)).size());
        input = line;
    }
    return Acceptable;
}
