#include "DisplayText.h"

namespace DisplayText {

QString cut(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.toString();
    qsizetype end = limit;
    if (text[end - 1].isHighSurrogate())
        --end;
    return text.first(end).toString() + QChar(0x2026);
}

QString cut(QByteArrayView utf8, qsizetype limit)
{
    // No character takes more than four bytes.
    qsizetype end = qMin(utf8.size(), limit * 4);
    while (end > 0 && end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    // Decoded, limit * 4 bytes always give more than limit characters.
    return cut(QString::fromUtf8(utf8.first(end)), limit);
}

} // namespace DisplayText
