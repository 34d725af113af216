#include "AppointmentStore.h"

#include "TimeText.h"

#include <QStringDecoder>

namespace {

// The date key of a time text: 0 when it does not read as a date and time.
int dateKeyOf(QByteArrayView apptTime)
{
    TimeParts t;
    return TimeText::read(apptTime, t) ? TimeText::packDate(t.year, t.month, t.day) : 0;
}

} // namespace

QString AppointmentStore::value(Field field, qsizetype i) const
{
    const QByteArrayView v = utf8(field, i);
    // fromUtf8 drops a byte-order mark at the start, which here is text.
    if (v.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(v);
    return QString::fromUtf8(v.data(), v.size());
}

void AppointmentStore::append(const QString &clientName, const QString &note,
                              const QString &apptTime)
{
    qint64 ends[FieldCount];
    m_text.append(clientName.toUtf8());
    ends[0] = m_text.size();
    m_text.append(note.toUtf8());
    ends[1] = m_text.size();
    m_text.append(apptTime.toUtf8());
    ends[2] = m_text.size();
    addEntry(ends, QByteArrayView(m_text.constData() + ends[1], ends[2] - ends[1]));
}

void AppointmentStore::addEntry(const qint64 (&ends)[FieldCount], QByteArrayView apptTime)
{
    for (qint64 end : ends)
        m_ends.append(end);
    const int key = dateKeyOf(apptTime);
    m_dateLow.append(quint16(key));
    m_dateHigh.append(quint8(key >> 16));
}

int AppointmentStore::minuteOfDay(qsizetype i) const
{
    TimeParts t;
    return TimeText::read(utf8(ApptTime, i), t) ? t.hour * 60 + t.minute : -1;
}

void AppointmentStore::insert(qsizetype i, const Appointment &appointment)
{
    const QByteArray values[FieldCount] = {
        appointment.clientName.toUtf8(), appointment.note.toUtf8(), appointment.apptTime.toUtf8()};
    const qsizetype k = FieldCount * (i - 1);
    // The text opens up once, where appointment i's values start.
    const qint64 at = k < m_ends.count() ? m_ends.range(k).first : m_text.size();
    m_text.insert(at, values[ClientName] + values[Note] + values[ApptTime]);
    const qint64 lengths[FieldCount] = {values[ClientName].size(), values[Note].size(),
                                        values[ApptTime].size()};
    m_ends.insert(k, lengths, FieldCount);
    const int key = dateKeyOf(values[ApptTime]);
    m_dateLow.insert(i - 1, quint16(key));
    m_dateHigh.insert(i - 1, quint8(key >> 16));
}

Appointment AppointmentStore::at(qsizetype i) const
{
    return {value(ClientName, i), value(Note, i), value(ApptTime, i)};
}

Appointment AppointmentStore::remove(qsizetype i)
{
    Appointment removed = at(i);
    // The text closes up behind the removed values.
    const qsizetype k = FieldCount * (i - 1);
    const qint64 start = m_ends.range(k).first;
    m_text.remove(start, m_ends.range(k + FieldCount - 1).second - start);
    m_ends.remove(k, FieldCount);
    m_dateLow.remove(i - 1);
    m_dateHigh.remove(i - 1);
    return removed;
}

void AppointmentStore::clear()
{
    *this = AppointmentStore();
}

void AppointmentStore::squeeze()
{
    // The text keeps its room: never touched, it costs no memory, and the
    // first edit after opening does not copy the whole text to grow it.
    m_ends.squeeze();
    m_dateLow.squeeze();
    m_dateHigh.squeeze();
}

void AppointmentStore::reserve(qsizetype appointments, qsizetype textBytes)
{
    m_ends.reserve(FieldCount * appointments);
    m_dateLow.reserve(appointments);
    m_dateHigh.reserve(appointments);
    m_text.reserve(textBytes);
}

qsizetype AppointmentStore::DayPositionLookup(int year, int month, int day, qsizetype p) const
{
    const int key = TimeText::packDate(year, month, day);
    qsizetype counter = 0;
    for (qsizetype i = 1; i <= count(); ++i) {
        if (dateKey(i) == key && ++counter == p)
            return i;
    }
    return 0;
}

AppointmentStore AppointmentStore::Builder::finish(QByteArray text)
{
    m_store.m_text = std::move(text);
    m_store.squeeze();
    return std::move(m_store);
}

qsizetype AppointmentStore::dayPositionOf(qsizetype i) const
{
    const int key = dateKey(i);
    qsizetype position = 0;
    for (qsizetype j = 1; j <= i; ++j) {
        if (dateKey(j) == key)
            ++position;
    }
    return position;
}
