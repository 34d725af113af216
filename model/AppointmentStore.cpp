#include "AppointmentStore.h"

#include "TimeText.h"

#include <cstring>

// The value that starts at p and ends at the next separator.
QByteArrayView AppointmentStore::valueAt(const char *p) const
{
    const size_t room = size_t(m_text.constData() + m_text.size() - p);
    return QByteArrayView(p, static_cast<const char *>(std::memchr(p, Separator, room)) - p);
}

QString AppointmentStore::value(Field field, qsizetype i) const
{
    const QByteArrayView v = utf8(field, i);
    return QString::fromUtf8(v.data(), v.size());
}

QByteArrayView AppointmentStore::utf8(Field field, qsizetype i) const
{
    const char *p = m_text.constData() + m_start[size_t(i - 1)];
    for (int f = 0; f < field; ++f)
        p += valueAt(p).size() + 1;
    return valueAt(p);
}

void AppointmentStore::append(const QString &clientName, const QString &note,
                              const QString &apptTime)
{
    const qint64 start = m_text.size();
    const QByteArray time = apptTime.toUtf8();
    m_text.append(clientName.toUtf8()).append(Separator);
    m_text.append(note.toUtf8()).append(Separator);
    m_text.append(time).append(Separator);
    addEntry(start, time);
}

void AppointmentStore::addEntry(qint64 start, QByteArrayView apptTime)
{
    TimeParts t;
    m_start.push_back(start);
    m_dateKey.push_back(TimeText::read(apptTime, t) ? TimeText::packDate(t.year, t.month, t.day)
                                                    : 0);
}

int AppointmentStore::minuteOfDay(qsizetype i) const
{
    TimeParts t;
    return TimeText::read(utf8(ApptTime, i), t) ? t.hour * 60 + t.minute : -1;
}

void AppointmentStore::remove(qsizetype i)
{
    const char *first = m_text.constData() + m_start[size_t(i - 1)];
    const char *end = first;
    for (int f = 0; f < 3; ++f)
        end += valueAt(end).size() + 1;
    m_unusedBytes += end - first;
    m_start.erase(m_start.begin() + (i - 1));
    m_dateKey.erase(m_dateKey.begin() + (i - 1));
    // Edits remove and append, so removed text would pile up over a long run.
    if (m_unusedBytes > 65536 && m_unusedBytes > m_text.size() / 2)
        compact();
}

void AppointmentStore::compact()
{
    QByteArray text;
    text.reserve(m_text.size() - m_unusedBytes);
    for (qint64 &start : m_start) {
        const char *first = m_text.constData() + start;
        const char *end = first;
        for (int f = 0; f < 3; ++f)
            end += valueAt(end).size() + 1;
        start = text.size();
        text.append(first, end - first);
    }
    m_text = std::move(text);
    m_unusedBytes = 0;
}

void AppointmentStore::clear()
{
    m_text.clear();
    m_start.clear();
    m_dateKey.clear();
    m_unusedBytes = 0;
}

void AppointmentStore::reserve(qsizetype appointments, qsizetype textBytes)
{
    m_start.reserve(size_t(appointments));
    m_dateKey.reserve(size_t(appointments));
    m_text.reserve(textBytes);
}

qsizetype AppointmentStore::DayPositionLookup(int year, int month, int day, qsizetype p) const
{
    const int key = TimeText::packDate(year, month, day);
    qsizetype counter = 0;
    for (size_t i = 0; i < m_dateKey.size(); ++i) {
        if (m_dateKey[i] == key && ++counter == p)
            return qsizetype(i + 1);
    }
    return 0;
}
