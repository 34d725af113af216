#include "TextMatcher.h"

#include <algorithm>

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isAscii(QByteArrayView text)
{
    for (char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// needle is folded ASCII, so a byte of a multi-byte character never equals one of its bytes.
bool containsAscii(QByteArrayView text, QByteArrayView needle)
{
    for (qsizetype p = 0; p + needle.size() <= text.size(); ++p) {
        qsizetype k = 0;
        while (k < needle.size() && lower(text[p + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

} // namespace

TextMatcher::TextMatcher(const QString &needle)
    : m_needle(fold(needle))
{
    if (std::all_of(m_needle.cbegin(), m_needle.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        m_asciiNeedle = m_needle.toLatin1();
}

QString TextMatcher::fold(QStringView text)
{
    QList<uint> kept;
    for (uint c : text.toString().normalized(QString::NormalizationForm_D).toUcs4()) {
        if (!QChar::isMark(char32_t(c)))
            kept.append(c);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size())
        .toCaseFolded();
}

const QString &TextMatcher::foldedChar(char32_t c)
{
    auto it = m_foldedChars.constFind(c);
    if (it == m_foldedChars.constEnd())
        it = m_foldedChars.insert(c, fold(QString::fromUcs4(&c, 1)));
    return *it;
}

bool TextMatcher::matches(QByteArrayView utf8)
{
    if (m_needle.isEmpty())
        return false;
    // A match among a value's ASCII characters is a match of the folded value
    // too: folding keeps a run of ASCII characters together.
    if (!m_asciiNeedle.isEmpty() && containsAscii(utf8, m_asciiNeedle))
        return true;
    return !isAscii(utf8) && matchesFolded(utf8);
}

// Folding a value character by character gives the same text as folding it
// whole, and each distinct character is folded once.
bool TextMatcher::matchesFolded(QByteArrayView utf8)
{
    const QString text = QString::fromUtf8(utf8);
    m_folded.resize(0);
    for (qsizetype k = 0; k < text.size(); ++k) {
        char32_t c = text[k].unicode();
        if (c < 0x80) {
            m_folded.append(QLatin1Char(lower(char(c))));
            continue;
        }
        if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[k], text[k + 1]);
            ++k;
        }
        m_folded.append(foldedChar(c));
    }
    return m_folded.contains(m_needle);
}
