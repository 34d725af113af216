#include "ScheduleFile.h"

#include "ChunkedOutput.h"
#include "ReadRegularFile.h"
#include "SafeSave.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <QtAlgorithms>
#include <QtEndian>

#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The UTF-8 byte-order mark, which a file may start with.
constexpr char Bom[] = "\xEF\xBB\xBF";

// Texts are decoded in pieces: Qt's decoders fail on very large texts in one call.
constexpr qsizetype DecodePiece = 1 << 20;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Copies the bytes from p up to the first line end (or quote, when quotes
// stop) or end to out, eight at a time; returns how many, and or's them into
// high. out has room for all bytes up to end, so a word copied past the stop
// does no harm.
template <bool QuoteStops>
qsizetype copyRun(const char *p, const char *end, char *out, quint64 &high)
{
    constexpr quint64 Ones = 0x0101010101010101u;
    constexpr quint64 Highs = 0x8080808080808080u;
    auto has = [](quint64 w, char c) {
        const quint64 v = w ^ (Ones * uchar(c));
        return (v - Ones) & ~v & Highs; // exact up to the first match
    };
    const char *const start = p;
    for (; end - p >= 8; p += 8, out += 8) {
        const quint64 w = qFromLittleEndian<quint64>(p);
        std::memcpy(out, p, 8);
        const quint64 stops = has(w, '\r') | has(w, '\n') | (QuoteStops ? has(w, '"') : 0);
        if (stops) {
            const int n = qCountTrailingZeroBits(stops) / 8;
            high |= w & ((quint64(1) << (8 * n)) - 1);
            return p + n - start;
        }
        high |= w;
    }
    for (; p < end && !(isLineEnd(*p) || (QuoteStops && *p == '"')); ++p) {
        high |= uchar(*p);
        *out++ = *p;
    }
    return p - start;
}

} // namespace

// Reads a schedule file as its pieces arrive, copying each value straight
// into the new store's text in the same pass that finds it, so that a
// schedule of a million appointments is read in little more time than it
// takes to read the file. Nothing is allocated from what the file claims,
// only from the bytes that came, so memory stays within a small multiple of
// the file's size whatever it holds.
class ScheduleReader
{
public:
    explicit ScheduleReader(Schedule &result)
        : m_result(result)
    {}

    // Takes the next piece of the file; false once no more bytes are needed.
    bool feed(QByteArrayView piece);
    // After the last piece: an empty text when the whole schedule was read,
    // else what is wrong with the file.
    QString finish();
    bool complete() const { return m_phase == Phase::Done; }

private:
    enum class Phase { Name, Count, Values, Done, Failed };
    // Where a text line stands: before its first character that is not a
    // space, inside quotes, just after a quote inside quotes, in a line
    // without quotes, after the closing quote.
    enum class Text { Start, Quoted, QuoteSeen, Unquoted, Rest };
    enum class Count { Start, Sign, Digits, Rest };

    void parse(const char *p, const char *end);
    const char *textLine(const char *p, const char *end);
    const char *countLine(const char *p, const char *end);
    void endTextLine();
    void endCountLine();
    void fail(const QString &error);

    void makeRoom(qsizetype bytes);
    void copySpaces();
    void decodeValue();
    QString takeName();

    Schedule &m_result;
    Phase m_phase = Phase::Name;
    QString m_error;

    // Where the reading stands.
    qsizetype m_bomSeen = 0; // bytes of a UTF-8 byte-order mark at the start
    bool m_bomDone = false;
    bool m_skipLf = false; // the last line ended with CR: an LF right after belongs to it
    bool m_inLine = false; // a line has begun that has not ended
    qint64 m_lines = 0;    // lines read whole
    Text m_textState = Text::Start;
    qint64 m_spaces = 0; // spaces at the start of the line, not yet copied
    quint64 m_high = 0;  // the value's bytes, or'ed: tells whether it is all ASCII

    // The count line.
    Count m_countState = Count::Start;
    bool m_negative = false;
    qint64 m_count = 0;
    QByteArray m_countDigits; // as written, for messages
    bool m_countElided = false;

    // Values: the bytes go to m_bytes, whose first m_used bytes hold text;
    // the rest is room for the piece being read.
    QByteArray m_bytes;
    qsizetype m_used = 0;
    qsizetype m_valueStart = 0;
    qint64 m_ends[AppointmentStore::FieldCount] = {};
    int m_field = 0;
    AppointmentStore::Builder m_appointmentsBuilt;
    qint64 m_appointments = 0;
};

bool ScheduleReader::feed(QByteArrayView piece)
{
    while (!m_bomDone && !piece.isEmpty()) {
        if (piece.front() == Bom[m_bomSeen]) {
            piece = piece.sliced(1);
            m_bomDone = ++m_bomSeen == 3;
        } else {
            // Not a mark after all: what looked like its start is text.
            m_bomDone = true;
            parse(Bom, Bom + m_bomSeen);
        }
    }
    parse(piece.begin(), piece.end());
    return m_phase < Phase::Done;
}

void ScheduleReader::parse(const char *p, const char *end)
{
    while (p < end && m_phase < Phase::Done) {
        if (m_skipLf) {
            m_skipLf = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        m_inLine = true;
        p = m_phase == Phase::Count ? countLine(p, end) : textLine(p, end);
    }
}

void ScheduleReader::makeRoom(qsizetype bytes)
{
    if (m_bytes.size() - m_used < bytes)
        m_bytes.resize(m_used + bytes);
}

void ScheduleReader::copySpaces()
{
    makeRoom(m_spaces);
    std::memset(m_bytes.data() + m_used, ' ', size_t(m_spaces));
    m_used += std::exchange(m_spaces, 0);
}

// A text line: spaces at its start are skipped; after a quote the value runs
// to the next lone quote, "" standing for one quote, and the rest of the line
// is ignored; a line without a quote is the value, as it stands.
const char *ScheduleReader::textLine(const char *p, const char *end)
{
    makeRoom(end - p);
    if (m_textState == Text::Start) {
        while (p < end && *p == ' ')
            ++p, ++m_spaces;
        if (p == end)
            return p;
        if (*p == '"') {
            ++p;
            m_textState = Text::Quoted;
            m_spaces = 0;
        } else {
            m_textState = Text::Unquoted;
        }
    }
    if (m_spaces > 0) {
        copySpaces();
        makeRoom(end - p);
    }
    char *const base = m_bytes.data();
    char *out = base + m_used;
    quint64 high = 0;
    while (p < end) {
        if (m_textState == Text::Quoted) {
            const qsizetype n = copyRun<true>(p, end, out, high);
            p += n;
            out += n;
            if (p < end && *p == '"') {
                ++p;
                m_textState = Text::QuoteSeen;
                continue;
            }
        } else if (m_textState == Text::QuoteSeen) {
            if (*p == '"') {
                *out++ = *p++;
                m_textState = Text::Quoted;
            } else {
                m_textState = Text::Rest;
            }
            continue;
        } else if (m_textState == Text::Unquoted) {
            const qsizetype n = copyRun<false>(p, end, out, high);
            p += n;
            out += n;
        } else {
            while (p < end && !isLineEnd(*p))
                ++p;
        }
        if (p < end) {
            m_skipLf = *p++ == '\r';
            m_used = out - base;
            m_high |= high;
            endTextLine();
            return p;
        }
    }
    m_used = out - base;
    m_high |= high;
    return p;
}

// The count line: spaces, a decimal integer, and whatever follows.
const char *ScheduleReader::countLine(const char *p, const char *end)
{
    for (; p < end; ++p) {
        const char c = *p;
        if (isLineEnd(c)) {
            m_skipLf = c == '\r';
            endCountLine();
            return p + 1;
        }
        const bool digit = c >= '0' && c <= '9';
        switch (m_countState) {
        case Count::Start:
            if (c == ' ')
                break;
            if (c == '-' || c == '+') {
                m_negative = c == '-';
                m_countState = Count::Sign;
                break;
            }
            [[fallthrough]];
        case Count::Sign:
            if (!digit) {
                fail(QCoreApplication::translate(
                    "Files", "line 2: the number of appointments is not a number"));
                return end;
            }
            m_countState = Count::Digits;
            [[fallthrough]];
        case Count::Digits:
            if (!digit) {
                m_countState = Count::Rest;
                break;
            }
            // The count only limits the reading: the file's end stops it sooner.
            m_count = qMin<qint64>(m_count * 10 + (c - '0'), qint64(1) << 59);
            if (c != '0' || !m_countDigits.isEmpty()) {
                if (m_countDigits.size() < 40)
                    m_countDigits.append(c);
                else
                    m_countElided = true;
            }
            break;
        case Count::Rest:
            break;
        }
    }
    return p;
}

void ScheduleReader::endCountLine()
{
    ++m_lines;
    m_inLine = false;
    if (m_countState == Count::Start || m_countState == Count::Sign)
        return fail(QCoreApplication::translate(
            "Files", "line 2: the number of appointments is not a number"));
    m_phase = m_negative || m_count == 0 ? Phase::Done : Phase::Values;
}

void ScheduleReader::endTextLine()
{
    ++m_lines;
    m_inLine = false;
    m_textState = Text::Start;
    const bool ascii = !(std::exchange(m_high, 0) & 0x8080808080808080u);
    if (m_phase == Phase::Name) {
        m_result.name = takeName();
        m_phase = Phase::Count;
        return;
    }
    if (!ascii)
        decodeValue();
    m_ends[m_field] = m_used;
    m_valueStart = m_used;
    if (++m_field < AppointmentStore::FieldCount)
        return;
    m_field = 0;
    m_appointmentsBuilt.add(
        m_ends,
        QByteArrayView(m_bytes.constData() + m_ends[AppointmentStore::Note],
                       m_ends[AppointmentStore::ApptTime] - m_ends[AppointmentStore::Note]));
    if (++m_appointments == m_count)
        m_phase = Phase::Done;
}

void ScheduleReader::fail(const QString &error)
{
    m_error = error;
    m_phase = Phase::Failed;
}

// Each value is read as UTF-8 when it is valid UTF-8, else as Windows-1252,
// the 8-bit code page of older schedules: files that mix the two keep every
// value right. Quotes and line ends are ASCII, so a value holds whole UTF-8
// sequences and can be checked alone. A value in Windows-1252 is re-encoded
// in place, from its end, so that no copy of it is needed: each byte becomes
// one or more, and no piece's new place reaches bytes not yet read.
void ScheduleReader::decodeValue()
{
    const qsizetype start = m_valueStart;
    const qsizetype end = m_used;
    if (QByteArrayView(m_bytes.constData() + start, end - start).isValidUtf8())
        return;
    qsizetype grown = 0;
    for (qsizetype from = start; from < end; from += DecodePiece) {
        const qsizetype n = qMin(DecodePiece, end - from);
        grown += Windows1252::decode(QByteArrayView(m_bytes.constData() + from, n)).toUtf8().size();
    }
    m_used = start + grown;
    makeRoom(0);
    for (qsizetype to = end, out = m_used; to > start;) {
        const qsizetype from = qMax(start, to - DecodePiece);
        const QByteArray utf8 =
            Windows1252::decode(QByteArrayView(m_bytes.constData() + from, to - from)).toUtf8();
        out -= utf8.size();
        std::memcpy(m_bytes.data() + out, utf8.constData(), size_t(utf8.size()));
        to = from;
    }
}

// The schedule's name, decoded like a value, as text. The name can be as long
// as the file, so its bytes are given back piece by piece as they are decoded.
QString ScheduleReader::takeName()
{
    QByteArray bytes = std::exchange(m_bytes, QByteArray());
    bytes.truncate(std::exchange(m_used, 0));
    m_valueStart = 0;
    const bool utf8 = bytes.isValidUtf8();
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
    auto pieceBefore = [&](qsizetype to) {
        qsizetype from = qMax<qsizetype>(0, to - DecodePiece);
        while (utf8 && from > 0 && (uchar(bytes[from]) & 0xC0) == 0x80)
            --from;
        return from;
    };
    auto decode = [&](qsizetype from, qsizetype to) -> QString {
        const QByteArrayView piece(bytes.constData() + from, to - from);
        return utf8 ? fromUtf8.decode(piece) : Windows1252::decode(piece);
    };
    qsizetype length = 0;
    for (qsizetype to = bytes.size(), from; to > 0; to = from) {
        from = pieceBefore(to);
        length += decode(from, to).size();
    }
    QString name(length, Qt::Uninitialized);
    for (qsizetype to = bytes.size(), from, out = length; to > 0; to = from) {
        from = pieceBefore(to);
        const QString piece = decode(from, to);
        out -= piece.size();
        std::memcpy(name.data() + out, piece.constData(), size_t(piece.size()) * sizeof(QChar));
        bytes.truncate(from);
        bytes.squeeze();
    }
    return name;
}

QString ScheduleReader::finish()
{
    if (!m_bomDone) {
        m_bomDone = true;
        parse(Bom, Bom + m_bomSeen);
    }
    // A last line without a line end ends with the file.
    if (m_inLine && m_phase < Phase::Done) {
        if (m_phase == Phase::Count) {
            endCountLine();
        } else {
            copySpaces(); // a line of spaces only is a value without quotes
            endTextLine();
        }
    }
    switch (m_phase) {
    case Phase::Name:
        return QCoreApplication::translate("Files", "the file is empty");
    case Phase::Count:
        return QCoreApplication::translate(
            "Files", "line 2: the file ends before the number of appointments");
    case Phase::Values:
        return QCoreApplication::translate("Files",
                                           "line %1: the file ends after %2 of %3 appointments")
            .arg(m_lines + 1)
            .arg(m_appointments)
            .arg(QString::fromLatin1(m_countDigits) +
                 (m_countElided ? QString(QChar(0x2026)) : QString()));
    case Phase::Failed:
        return m_error;
    case Phase::Done:
        break;
    }
    m_bytes.truncate(m_used);
    m_result.appointments = m_appointmentsBuilt.finish(std::move(m_bytes));
    return QString();
}

namespace {

// Bytes that a value is not written with as they are: the quote and the line ends.
constexpr auto NeedsCare = [] {
    std::array<bool, 256> care{};
    care['"'] = care['\r'] = care['\n'] = true;
    return care;
}();

bool isAscii(QByteArrayView bytes)
{
    quint64 high = 0;
    const char *p = bytes.begin();
    for (; bytes.end() - p >= 8; p += 8)
        high |= qFromUnaligned<quint64>(p);
    for (; p < bytes.end(); ++p)
        high |= uchar(*p);
    return !(high & 0x8080808080808080u);
}

// A quote inside a value is doubled. A line break would end the value early
// and shift every later line, so it is written as a space.
void writeQuoted(ChunkedOutput &out, QByteArrayView value)
{
    out.append("\"");
    const char *p = value.begin();
    for (const char *q = p; q < value.end(); ++q) {
        if (NeedsCare[uchar(*q)]) {
            out.append(QByteArrayView(p, q - p));
            out.append(*q == '"' ? "\"\"" : " ");
            p = q + 1;
        }
    }
    out.append(QByteArrayView(p, value.end() - p));
    out.append("\"\r\n");
}

// Reused for every value that is not ASCII, so that a big schedule is not
// written one allocation per value.
struct Recoding {
    // A byte-order mark at a value's start is part of the value.
    QStringDecoder fromUtf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom};
    QVarLengthArray<QChar, 256> text;
    QByteArray bytes;
};

// A value in Windows-1252 when each of its characters has a byte there, so
// that the older programs that read only that code page read it right; but in
// UTF-8 when those bytes would also read as UTF-8, since the reader takes
// such a value as UTF-8 ("Ã©" in Windows-1252 reads as "é"), and when a
// character has no byte there. ASCII is the same in both.
void writeValue(ChunkedOutput &out, QByteArrayView utf8, Recoding &recoding)
{
    if (!isAscii(utf8)) {
        // UTF-8 never takes more UTF-16 units than it has bytes.
        recoding.text.resize(utf8.size());
        const QChar *end = recoding.fromUtf8.appendToBuffer(recoding.text.data(), utf8);
        recoding.bytes.resize(0);
        if (Windows1252::encode(QStringView(recoding.text.data(), end), recoding.bytes) &&
            !QByteArrayView(recoding.bytes).isValidUtf8())
            return writeQuoted(out, recoding.bytes);
    }
    writeQuoted(out, utf8);
}

QString writeSchedule(QIODevice &out, const QString &name, const AppointmentStore &appointments,
                      StreamHash *hash)
{
    ChunkedOutput w(out, hash);
    Recoding recoding;
    writeValue(w, name.toUtf8(), recoding);
    w.append(" " + QByteArray::number(appointments.count()) + " \r\n");
    appointments.forEachAppointment(
        [&](QByteArrayView clientName, QByteArrayView note, QByteArrayView apptTime) {
            writeValue(w, clientName, recoding);
            writeValue(w, note, recoding);
            writeValue(w, apptTime, recoding);
        });
    w.flush();
    return w.error();
}

} // namespace

namespace ScheduleFile {

QString read(QIODevice &in, Schedule &schedule)
{
    Schedule result;
    ScheduleReader reader(result);
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(piece.data(), piece.size());
        if (n < 0)
            return ChunkedOutput::deviceError(in, "the file could not be read");
        if (n == 0 || !reader.feed(QByteArrayView(piece.constData(), n)))
            break;
    }
    const QString error = reader.finish();
    if (error.isEmpty())
        schedule = std::move(result);
    return error;
}

QString read(const QString &path, Schedule &schedule, FileStamp *stamp)
{
    Schedule result;
    ScheduleReader reader(result);
    FileStamp read;
    // With a stamp the whole file is read, for its hash.
    QString error = readRegularFile(
        path,
        [&](QByteArrayView piece) { return reader.feed(piece) || (stamp && reader.complete()); },
        stamp ? &read : nullptr);
    if (error.isEmpty())
        error = reader.finish();
    if (!error.isEmpty())
        return QCoreApplication::translate("Files", "Cannot open \"%1\": %2.").arg(path, error);
    schedule = std::move(result);
    if (stamp)
        *stamp = read;
    return error;
}

QString write(QIODevice &out, const QString &name, const AppointmentStore &appointments)
{
    return writeSchedule(out, name, appointments, nullptr);
}

QString write(const QString &path, const QString &name, const AppointmentStore &appointments,
              FileStamp *stamp)
{
    const std::unique_ptr<StreamHash> hash(stamp ? new StreamHash : nullptr);
    // The old file stays untouched until the new one is complete on disk;
    // where the folder takes no new file, a copy of it is kept meanwhile.
    SafeSave file(path, SafeSave::InPlace::WithRecoveryCopy);
    QString error = file.open();
    if (error.isEmpty())
        error = writeSchedule(file.device(), name, appointments, hash.get());
    if (error.isEmpty())
        error = file.commit();
    if (!error.isEmpty())
        return QCoreApplication::translate("Files", "Cannot save \"%1\": %2.").arg(path, error);
    if (stamp)
        *stamp = FileStamp::ofWritten(path, hash->result());
    return error;
}

} // namespace ScheduleFile
