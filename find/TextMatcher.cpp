#include "TextMatcher.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr quint64 HighBits = 0x8080808080808080u;

quint64 load(const char *p)
{
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

quint32 load32(const char *p)
{
    quint32 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

TextMatcher::TextMatcher(const QString &needle)
    : m_needle(fold(needle))
{
    if (std::all_of(m_needle.cbegin(), m_needle.cend(),
                    [](QChar c) { return c.unicode() < 0x80; })) {
        m_asciiNeedle = m_needle.toLatin1();
        // A letter of the needle also matches its capital, which differs only in this bit.
        m_caseBits.fill(0, m_asciiNeedle.size());
        for (qsizetype k = 0; k < m_asciiNeedle.size(); ++k) {
            if (m_asciiNeedle[k] >= 'a' && m_asciiNeedle[k] <= 'z')
                m_caseBits[k] = 0x20;
        }
        if (m_asciiNeedle.size() >= 4) {
            m_head = load32(m_asciiNeedle.constData());
            m_headCaseBits = load32(m_caseBits.constData());
        }
    }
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
    const char *text = utf8.data();
    const qsizetype size = utf8.size();
    // Values are short: eight bytes at a time, the last eight overlapping.
    quint64 bits = 0;
    if (size >= 8) {
        for (qsizetype p = 0; p + 8 <= size; p += 8)
            bits |= load(text + p);
        bits |= load(text + size - 8);
    } else {
        for (qsizetype p = 0; p < size; ++p)
            bits |= uchar(text[p]);
    }
    if (bits & HighBits)
        return matchesFolded(utf8);

    // An ASCII value folds to its small letters; a needle that is not ASCII
    // after folding cannot be in it.
    const char *needle = m_asciiNeedle.constData();
    const char *caseBits = m_caseBits.constData();
    const qsizetype length = m_asciiNeedle.size();
    // Most places are passed over on the needle's first four letters, read at once.
    const qsizetype head = length >= 4 ? 4 : 0;
    for (qsizetype p = 0; length > 0 && p + length <= size; ++p) {
        if (head && (load32(text + p) | m_headCaseBits) != m_head)
            continue;
        qsizetype k = head;
        while (k < length && char(text[p + k] | caseBits[k]) == needle[k])
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

// Folding a value character by character gives the same text as folding it
// whole, and each distinct character is folded once. The buffers are kept
// from value to value.
bool TextMatcher::matchesFolded(QByteArrayView utf8)
{
    m_decoder.resetState();
    m_decoded.resize(m_decoder.requiredSpace(utf8.size()));
    const QChar *end = m_decoder.appendToBuffer(m_decoded.data(), utf8);
    const QStringView text(m_decoded.data(), end);
    m_folded.clear();
    for (qsizetype k = 0; k < text.size(); ++k) {
        char32_t c = text[k].unicode();
        if (c < 0x80) {
            m_folded.push_back(char16_t(lower(char(c))));
            continue;
        }
        if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[k], text[k + 1]);
            ++k;
        }
        const QString &folded = foldedChar(c);
        m_folded.append(reinterpret_cast<const char16_t *>(folded.utf16()), size_t(folded.size()));
    }
    return QStringView(m_folded).contains(m_needle);
}
