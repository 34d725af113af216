#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <string>

// Whether a text contains the text being searched for, ignoring case and
// accents: both are folded (canonical decomposition, combining marks
// dropped, case folded) before they are compared. Values are given as UTF-8;
// plain ASCII ones are compared byte by byte, without building a QString.
class TextMatcher
{
public:
    explicit TextMatcher(const QString &needle = QString());

    // The folded needle; empty text matches nothing.
    const QString &needle() const { return m_needle; }
    bool matches(QByteArrayView utf8);

private:
    static QString fold(QStringView text);
    bool matchesFolded(QByteArrayView utf8);
    const QString &foldedChar(char32_t c);

    QString m_needle;
    QByteArray m_asciiNeedle; // the folded needle when it is ASCII, else empty
    QByteArray m_caseBits;    // 0x20 under each letter of m_asciiNeedle
    quint32 m_head = 0;       // the first four bytes of both, when it has four
    quint32 m_headCaseBits = 0;
    // For values that are not ASCII:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QVarLengthArray<QChar, 256> m_decoded;
    std::u16string m_folded;
    QHash<char32_t, QString> m_foldedChars;
};
