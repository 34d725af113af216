#include "Windows1252.h"

#include <QStringDecoder>

#include <array>

namespace {

struct Mapping {
    std::array<char16_t, 256> toUnicode{};
    // The byte of each character below U+0100; -1 for none.
    std::array<qint16, 256> lowBytes{};
    // The characters above U+00FF that have a byte, from 0x80 to 0x9F.
    std::array<std::pair<char16_t, uchar>, 32> high{};
    int highCount = 0;
};

const Mapping &mapping()
{
    static const Mapping m = [] {
        Mapping m;
        QStringDecoder decoder("Windows-1252", QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString text = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1))
                                                   : QString(QChar(char16_t(b)));
            m.toUnicode[size_t(b)] = text.size() == 1 ? text[0].unicode() : char16_t(0xFFFD);
        }
        m.lowBytes.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = m.toUnicode[size_t(b)];
            // A byte the code page leaves out reads as the replacement
            // character; writing it so would not give that character back.
            if (c == 0xFFFD)
                continue;
            if (c < 0x100) {
                if (m.lowBytes[c] < 0)
                    m.lowBytes[c] = qint16(b);
            } else if (m.highCount < int(m.high.size())) {
                m.high[size_t(m.highCount++)] = {c, uchar(b)};
            }
        }
        return m;
    }();
    return m;
}

int byteOf(char16_t c)
{
    const Mapping &m = mapping();
    if (c < 0x100)
        return m.lowBytes[c];
    for (int i = 0; i < m.highCount; ++i) {
        if (m.high[size_t(i)].first == c)
            return m.high[size_t(i)].second;
    }
    return -1;
}

} // namespace

QString Windows1252::decode(QByteArrayView bytes)
{
    const Mapping &m = mapping();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = QChar(m.toUnicode[uchar(b)]);
    return text;
}

bool Windows1252::encode(QStringView text, QByteArray &out)
{
    // A character beyond U+FFFF comes as two surrogates, which have no byte.
    for (const QChar c : text) {
        const int byte = byteOf(c.unicode());
        if (byte < 0)
            return false;
        out.append(char(byte));
    }
    return true;
}
