#include "ScheduleFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstring>

// Parses a whole file held in memory, copying each value into the new store's
// text in the same pass that finds it: a schedule of a million appointments
// is read in little more time than it takes to load the file.
class ScheduleReader
{
public:
    static QString read(QByteArrayView bytes, Schedule &schedule);

private:
    enum class Outcome { Done, Failed, NotUtf8 };

    ScheduleReader(QByteArrayView bytes, bool checkUtf8)
        : m_src(bytes.data())
        , m_end(bytes.data() + bytes.size())
        , m_checkUtf8(checkUtf8)
    {}

    Outcome parse(Schedule &result, QString &error);
    qsizetype nextLineLength() const;
    char *readTextField(char *out, bool &utf8);

    const char *m_src;
    const char *m_end;
    bool m_checkUtf8;
    const char *m_next = m_src; // start of the next unread line
    qsizetype m_lineNumber = 0;
};

qsizetype ScheduleReader::nextLineLength() const
{
    const void *nl = std::memchr(m_next, '\n', size_t(m_end - m_next));
    return (nl ? static_cast<const char *>(nl) : m_end) - m_next;
}

// Reads the next line as a text field and writes its value at out, which has
// room for the line; returns the end of the value. A quoted value ends at a
// lone double quote, and "" inside it stands for one quote; a line that does
// not start with a quote is the value. utf8 turns false when the value is
// not UTF-8 (quotes and line ends are ASCII, so a value holds whole UTF-8
// sequences and can be checked alone).
char *ScheduleReader::readTextField(char *out, bool &utf8)
{
    ++m_lineNumber;
    char *const value = out;
    const char *p = m_next;
    unsigned char high = 0;
    while (p < m_end && *p == ' ')
        ++p;
    if (p < m_end && *p == '"') {
        for (++p; p < m_end && *p != '\n'; ++p) {
            if (*p == '"') {
                if (p + 1 < m_end && p[1] == '"') {
                    *out++ = *++p;
                    continue;
                }
                break; // the closing quote; the rest of the line is ignored
            }
            high |= static_cast<unsigned char>(*p);
            *out++ = *p;
        }
        if (p < m_end && *p == '"') {
            ++p;
            if (p + 1 < m_end && p[0] == '\r' && p[1] == '\n')
                ++p;
            else if (const void *nl = std::memchr(p, '\n', size_t(m_end - p)))
                p = static_cast<const char *>(nl);
            else
                p = m_end;
        } else if (out > value && out[-1] == '\r') { // no closing quote
            --out;
        }
    } else {
        for (p = m_next; p < m_end && *p != '\n'; ++p) {
            high |= static_cast<unsigned char>(*p);
            *out++ = *p;
        }
        if (out > value && out[-1] == '\r')
            --out;
    }
    m_next = p < m_end ? p + 1 : m_end;
    if (m_checkUtf8 && high >= 0x80 && !QByteArrayView(value, out - value).isValidUtf8())
        utf8 = false;
    return out;
}

ScheduleReader::Outcome ScheduleReader::parse(Schedule &result, QString &error)
{
    auto fail = [&error](const QString &what) {
        error = what;
        return Outcome::Failed;
    };
    bool utf8 = true;
    if (m_next >= m_end)
        return fail(QStringLiteral("the file is empty"));
    QByteArray name(nextLineLength(), Qt::Uninitialized);
    name.truncate(readTextField(name.data(), utf8) - name.constData());
    if (!utf8)
        return Outcome::NotUtf8;
    result.name = QString::fromUtf8(name);

    if (m_next >= m_end)
        return fail(QStringLiteral("line 2: the file ends before the number of appointments"));
    ++m_lineNumber;
    const QByteArrayView countLine(m_next, nextLineLength());
    m_next += countLine.size() + 1;
    qsizetype c = 0;
    while (c < countLine.size() && countLine[c] == ' ')
        ++c;
    const bool negative = c < countLine.size() && countLine[c] == '-';
    if (c < countLine.size() && (countLine[c] == '-' || countLine[c] == '+'))
        ++c;
    if (c >= countLine.size() || countLine[c] < '0' || countLine[c] > '9')
        return fail(QStringLiteral("line 2: the number of appointments is not a number"));
    qint64 count = 0;
    for (; c < countLine.size() && countLine[c] >= '0' && countLine[c] <= '9'; ++c)
        count = qMin<qint64>(count * 10 + (countLine[c] - '0'), qint64(1) << 40);
    if (negative)
        count = 0;

    // The values and their separators need no more room than the rest of the
    // file; pages reserved but never written cost no memory.
    AppointmentStore &store = result.appointments;
    QByteArray &text = store.m_text;
    text.resize(qMax<qsizetype>(m_end - m_next, 0) + 16);
    char *const base = text.data();
    char *out = base;
    // The count comes from the file: trust it only as far as the file's size allows.
    store.m_start.reserve(size_t(qMin<qint64>(count, (m_end - m_src) / 16 + 16)));
    store.m_dateKey.reserve(store.m_start.capacity());
    for (qint64 k = 0; k < count; ++k) {
        char *const first = out;
        char *time = nullptr;
        for (int field = 0; field < 3; ++field) {
            if (m_next >= m_end)
                return fail(QStringLiteral("line %1: the file ends after %2 of %3 appointments")
                                .arg(m_lineNumber + 1)
                                .arg(k)
                                .arg(count));
            time = out;
            out = readTextField(out, utf8);
            *out++ = AppointmentStore::Separator;
        }
        if (!utf8)
            return Outcome::NotUtf8;
        store.addEntry(first - base, QByteArrayView(time, out - 1 - time));
    }
    text.truncate(out - base);
    text.squeeze();
    return Outcome::Done;
}

QString ScheduleReader::read(QByteArrayView bytes, Schedule &schedule)
{
    Schedule result;
    QString error;
    Outcome outcome = ScheduleReader(bytes, true).parse(result, error);
    if (outcome == Outcome::NotUtf8) {
        // Older schedules were written in the 8-bit Windows code page.
        QStringDecoder cp1252("Windows-1252");
        const QByteArray utf8 =
            (cp1252.isValid() ? cp1252.decode(bytes) : QString::fromLatin1(bytes)).toUtf8();
        result = Schedule();
        outcome = ScheduleReader(utf8, false).parse(result, error);
    }
    if (outcome == Outcome::Done)
        schedule = std::move(result);
    return error;
}

namespace {

// Collects output in large pieces so that a store of a million appointments
// is written with few calls to the device.
class Writer
{
public:
    explicit Writer(QIODevice &out)
        : m_out(out)
    {
        m_buffer.reserve(Chunk + 4096);
    }

    void quoted(QByteArrayView value)
    {
        m_buffer.append('"');
        for (;;) {
            const qsizetype q = value.indexOf('"');
            if (q < 0)
                break;
            m_buffer.append(value.first(q + 1)).append('"');
            value = value.sliced(q + 1);
        }
        m_buffer.append(value).append("\"\r\n");
        flushIfFull();
    }

    void raw(QByteArrayView line) { m_buffer.append(line); }

    bool flush()
    {
        // A short write is retried, so that a full disk reports its own reason.
        for (qsizetype done = 0; m_ok && done < m_buffer.size();) {
            const qint64 n = m_out.write(m_buffer.constData() + done, m_buffer.size() - done);
            m_ok = n > 0;
            done += n;
        }
        m_buffer.clear();
        return m_ok;
    }

private:
    static constexpr qsizetype Chunk = 1 << 20;
    void flushIfFull()
    {
        if (m_buffer.size() >= Chunk)
            flush();
    }

    QIODevice &m_out;
    QByteArray m_buffer;
    bool m_ok = true;
};

QString deviceError(const QIODevice &device, const char *fallback)
{
    const QString reason = device.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QString::fromLatin1(fallback)
               : reason;
}

} // namespace

namespace ScheduleFile {

QString Read(QIODevice &in, Schedule &schedule)
{
    return ScheduleReader::read(in.readAll(), schedule);
}

QString Read(const QString &path, Schedule &schedule, FileStamp *stamp)
{
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else if (const uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        // Reading straight from the page cache spares a copy of the whole file.
        error = ScheduleReader::read(
            QByteArrayView(reinterpret_cast<const char *>(mapped), file.size()), schedule);
    } else {
        const QByteArray bytes = file.readAll();
        error = file.error() != QFileDevice::NoError ? file.errorString()
                                                     : ScheduleReader::read(bytes, schedule);
    }
    if (error.isEmpty()) {
        if (stamp)
            *stamp = FileStamp::Of(path);
        return error;
    }
    return QStringLiteral("Cannot open \"%1\": %2.").arg(path, error);
}

QString Write(QIODevice &out, const QString &name, const AppointmentStore &appointments)
{
    Writer w(out);
    w.quoted(name.toUtf8());
    w.raw(" " + QByteArray::number(appointments.count()) + " \r\n");
    for (qsizetype i = 1; i <= appointments.count(); ++i) {
        w.quoted(appointments.utf8(AppointmentStore::ClientName, i));
        w.quoted(appointments.utf8(AppointmentStore::Note, i));
        w.quoted(appointments.utf8(AppointmentStore::ApptTime, i));
    }
    if (!w.flush())
        return deviceError(out, "the file could not be written");
    return QString();
}

QString Write(const QString &path, const QString &name, const AppointmentStore &appointments,
              FileStamp *stamp)
{
    // The old file stays untouched until the new one is complete on disk.
    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (error = Write(file, name, appointments); !error.isEmpty())
        file.cancelWriting();
    else if (!file.commit())
        error = file.errorString();
    if (error.isEmpty()) {
        if (stamp)
            *stamp = FileStamp::Of(path);
        return error;
    }
    return QStringLiteral("Cannot save \"%1\": %2.").arg(path, error);
}

} // namespace ScheduleFile
