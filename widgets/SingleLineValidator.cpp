#include "SingleLineValidator.h"

#include "SingleLine.h"

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    const QString line = SingleLine(input);
    if (line != input) {
        pos = int(SingleLine(input.left(pos)).size());
        input = line;
    }
    return Acceptable;
}
