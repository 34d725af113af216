#include "ScheduleFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstring>

// Parses a whole file held in memory. The values are moved down within the
// same buffer as they are read, so the buffer becomes the store's text without
// a second copy of the file.
class ScheduleReader {
public:
    static QString read(QByteArray bytes, Schedule &schedule);

private:
    ScheduleReader(QByteArray &&bytes, AppointmentStore &store)
        : m_store(store) {
        m_store.clear();
        m_store.m_text = std::move(bytes);
        m_buf = m_store.m_text.data();
        m_size = m_store.m_text.size();
    }

    QString parse(QString &name);
    bool nextLine();
    quint32 readTextField();

    AppointmentStore &m_store;
    char *m_buf = nullptr;
    qsizetype m_size = 0;
    qsizetype m_next = 0;      // start of the next unread line
    qsizetype m_lineStart = 0; // the current line, without its line end
    qsizetype m_lineEnd = 0;
    qsizetype m_lineNumber = 0;
    qsizetype m_written = 0; // the values read so far fill m_buf up to here
};

bool ScheduleReader::nextLine() {
    if (m_next >= m_size)
        return false;
    m_lineStart = m_next;
    const void *nl = std::memchr(m_buf + m_next, '\n', size_t(m_size - m_next));
    m_lineEnd = nl ? static_cast<const char *>(nl) - m_buf : m_size;
    m_next = m_lineEnd + 1;
    if (m_lineEnd > m_lineStart && m_buf[m_lineEnd - 1] == '\r')
        --m_lineEnd;
    ++m_lineNumber;
    return true;
}

// Reads the current line as a text field, appends its value at m_written and
// returns its length. A quoted value ends at a lone double quote; "" inside it
// stands for one quote. A line that does not start with a quote is the value.
quint32 ScheduleReader::readTextField() {
    qsizetype s = m_lineStart;
    while (s < m_lineEnd && m_buf[s] == ' ')
        ++s;
    const qsizetype start = m_written;
    auto copy = [this](qsizetype from, qsizetype length) {
        std::memmove(m_buf + m_written, m_buf + from, size_t(length));
        m_written += length;
    };
    if (s >= m_lineEnd || m_buf[s] != '"') {
        copy(m_lineStart, m_lineEnd - m_lineStart);
        return quint32(m_written - start);
    }
    ++s;
    for (;;) {
        const void *q = std::memchr(m_buf + s, '"', size_t(m_lineEnd - s));
        if (!q) { // no closing quote: the rest of the line
            copy(s, m_lineEnd - s);
            break;
        }
        const qsizetype quote = static_cast<const char *>(q) - m_buf;
        copy(s, quote - s);
        if (quote + 1 < m_lineEnd && m_buf[quote + 1] == '"') {
            m_buf[m_written++] = '"';
            s = quote + 2;
        } else {
            break;
        }
    }
    return quint32(m_written - start);
}

QString ScheduleReader::parse(QString &name) {
    if (!nextLine())
        return QStringLiteral("the file is empty");
    const quint32 nameLength = readTextField();
    name = QString::fromUtf8(m_buf, nameLength);
    m_written = 0; // the name is kept apart from the store's text

    if (!nextLine())
        return QStringLiteral("line 2: the file ends before the number of appointments");
    qsizetype c = m_lineStart;
    while (c < m_lineEnd && m_buf[c] == ' ')
        ++c;
    const bool negative = c < m_lineEnd && m_buf[c] == '-';
    if (c < m_lineEnd && (m_buf[c] == '-' || m_buf[c] == '+'))
        ++c;
    if (c >= m_lineEnd || m_buf[c] < '0' || m_buf[c] > '9')
        return QStringLiteral("line 2: the number of appointments is not a number");
    qint64 count = 0;
    for (; c < m_lineEnd && m_buf[c] >= '0' && m_buf[c] <= '9'; ++c)
        count = qMin<qint64>(count * 10 + (m_buf[c] - '0'), qint64(1) << 40);
    if (negative)
        count = 0;
    // The count comes from the file: trust it only as far as the file's size allows.
    m_store.m_entries.reserve(size_t(qMin<qint64>(count, m_size / 16 + 16)));

    for (qint64 k = 0; k < count; ++k) {
        quint32 length[3];
        const qsizetype start = m_written;
        for (quint32 &l : length) {
            if (!nextLine())
                return QStringLiteral("line %1: the file ends after %2 of %3 appointments")
                    .arg(m_lineNumber + 1)
                    .arg(k)
                    .arg(count);
            l = readTextField();
        }
        m_store.addEntry(start, length[0], length[1], length[2]);
    }
    m_store.m_text.resize(m_written);
    m_store.m_text.squeeze();
    return QString();
}

QString ScheduleReader::read(QByteArray bytes, Schedule &schedule) {
    // Older schedules were written in the 8-bit Windows code page.
    if (!QByteArrayView(bytes).isValidUtf8()) {
        QStringDecoder cp1252("Windows-1252");
        const QString text = cp1252.isValid() ? cp1252.decode(bytes) : QString::fromLatin1(bytes);
        bytes = text.toUtf8();
    }
    Schedule result;
    const QString error = ScheduleReader(std::move(bytes), result.appointments).parse(result.name);
    if (error.isEmpty())
        schedule = std::move(result);
    return error;
}

namespace {

// Collects output in large pieces so that a store of a million appointments
// is written with few calls to the device.
class Writer {
public:
    explicit Writer(QIODevice &out)
        : m_out(out) {
        m_buffer.reserve(Chunk + 4096);
    }

    void quoted(QByteArrayView value) {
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

    bool flush() {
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
    void flushIfFull() {
        if (m_buffer.size() >= Chunk)
            flush();
    }

    QIODevice &m_out;
    QByteArray m_buffer;
    bool m_ok = true;
};

QString deviceError(const QIODevice &device, const char *fallback) {
    const QString reason = device.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QString::fromLatin1(fallback)
               : reason;
}

} // namespace

namespace ScheduleFile {

QString Read(QIODevice &in, Schedule &schedule) {
    return ScheduleReader::read(in.readAll(), schedule);
}

QString Read(const QString &path, Schedule &schedule) {
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        QByteArray bytes = file.readAll();
        error = file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : ScheduleReader::read(std::move(bytes), schedule);
    }
    if (error.isEmpty())
        return error;
    return QStringLiteral("Cannot open \"%1\": %2.").arg(path, error);
}

QString Write(QIODevice &out, const QString &name, const AppointmentStore &appointments) {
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

QString Write(const QString &path, const QString &name, const AppointmentStore &appointments) {
    // The old file stays untouched until the new one is complete on disk.
    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (error = Write(file, name, appointments); !error.isEmpty())
        file.cancelWriting();
    else if (!file.commit())
        error = file.errorString();
    if (error.isEmpty())
        return error;
    return QStringLiteral("Cannot save \"%1\": %2.").arg(path, error);
}

} // namespace ScheduleFile
