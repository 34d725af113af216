#include "TimeText.h"

#include <QDate>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads one to maxDigits digits at pos; at least minDigits must be there.
bool readNumber(QByteArrayView s, qsizetype &pos, int minDigits, int maxDigits, int &value)
{
    value = 0;
    int digits = 0;
    while (pos < s.size() && digits < maxDigits && isDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits;
}

bool expect(QByteArrayView s, qsizetype &pos, char c)
{
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}

bool isValidTime(const TimeParts &p)
{
    return p.hour <= 23 && p.minute <= 59 && QDate::isValid(p.year, p.month, p.day);
}

int twoDigits(const char *s)
{
    return (s[0] - '0') * 10 + (s[1] - '0');
}

} // namespace

namespace TimeText {

bool read(QByteArrayView s, TimeParts &p)
{
    // The form the program writes itself, checked at fixed places first: it is
    // by far the most common, and stores of a million appointments parse
    // every time text when they are read.
    if (s.size() == 16) {
        const char *c = s.data();
        if (isDigit(c[0]) && isDigit(c[1]) && c[2] == '/' && isDigit(c[3]) && isDigit(c[4]) &&
            c[5] == '/' && isDigit(c[6]) && isDigit(c[7]) && isDigit(c[8]) && isDigit(c[9]) &&
            c[10] == ' ' && isDigit(c[11]) && isDigit(c[12]) && c[13] == ':' && isDigit(c[14]) &&
            isDigit(c[15])) {
            p.month = twoDigits(c);
            p.day = twoDigits(c + 3);
            p.year = twoDigits(c + 6) * 100 + twoDigits(c + 8);
            p.hour = twoDigits(c + 11);
            p.minute = twoDigits(c + 14);
            return isValidTime(p);
        }
    }
    qsizetype pos = 0;
    const bool ok = readNumber(s, pos, 1, 2, p.month) && expect(s, pos, '/') &&
                    readNumber(s, pos, 1, 2, p.day) && expect(s, pos, '/') &&
                    readNumber(s, pos, 4, 4, p.year) && expect(s, pos, ' ') &&
                    readNumber(s, pos, 1, 2, p.hour) && expect(s, pos, ':') &&
                    readNumber(s, pos, 2, 2, p.minute) && pos == s.size();
    return ok && isValidTime(p);
}

QString format(int year, int month, int day, int hour, int minute)
{
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

} // namespace TimeText
