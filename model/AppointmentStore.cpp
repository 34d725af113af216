#include "AppointmentStore.h"

#include "TimeText.h"

QString AppointmentStore::value(Field field, qsizetype i) const {
    const QByteArrayView v = utf8(field, i);
    return QString::fromUtf8(v.data(), v.size());
}

QByteArrayView AppointmentStore::utf8(Field field, qsizetype i) const {
    const Entry &e = entry(i);
    qint64 offset = e.start;
    for (int f = 0; f < field; ++f)
        offset += e.length[f];
    return QByteArrayView(m_text.constData() + offset, e.length[field]);
}

void AppointmentStore::append(const QString &clientName, const QString &note,
                              const QString &apptTime) {
    appendUtf8(clientName.toUtf8(), note.toUtf8(), apptTime.toUtf8());
}

void AppointmentStore::appendUtf8(QByteArrayView clientName, QByteArrayView note,
                                  QByteArrayView apptTime) {
    const qint64 start = m_text.size();
    m_text.append(clientName).append(note).append(apptTime);
    addEntry(start, quint32(clientName.size()), quint32(note.size()), quint32(apptTime.size()));
}

void AppointmentStore::addEntry(qint64 start, quint32 clientLength, quint32 noteLength,
                                quint32 timeLength) {
    Entry e{start, {clientLength, noteLength, timeLength}, 0, -1};
    TimeParts t;
    const QByteArrayView time(m_text.constData() + start + clientLength + noteLength, timeLength);
    if (TimeText::read(time, t)) {
        e.dateKey = TimeText::packDate(t.year, t.month, t.day);
        e.minute = qint16(t.hour * 60 + t.minute);
    }
    m_entries.push_back(e);
}

void AppointmentStore::remove(qsizetype i) {
    const Entry &e = entry(i);
    m_unusedBytes += qint64(e.length[0]) + e.length[1] + e.length[2];
    m_entries.erase(m_entries.begin() + (i - 1));
    // Edits remove and append, so removed text would pile up over a long run.
    if (m_unusedBytes > 65536 && m_unusedBytes > m_text.size() / 2)
        compact();
}

void AppointmentStore::compact() {
    QByteArray text;
    text.reserve(m_text.size() - m_unusedBytes);
    for (Entry &e : m_entries) {
        const qint64 length = qint64(e.length[0]) + e.length[1] + e.length[2];
        const qint64 start = text.size();
        text.append(m_text.constData() + e.start, length);
        e.start = start;
    }
    m_text = std::move(text);
    m_unusedBytes = 0;
}

void AppointmentStore::clear() {
    m_text.clear();
    m_entries.clear();
    m_unusedBytes = 0;
}

void AppointmentStore::reserve(qsizetype appointments, qsizetype textBytes) {
    m_entries.reserve(size_t(appointments));
    m_text.reserve(textBytes);
}

bool AppointmentStore::fallsOn(qsizetype i, int year, int month, int day) const {
    return entry(i).dateKey == TimeText::packDate(year, month, day);
}

bool AppointmentStore::fallsIn(qsizetype i, int year, int month) const {
    const int key = entry(i).dateKey;
    return key != 0 && TimeText::packedMonth(key) == TimeText::packMonth(year, month);
}

qsizetype AppointmentStore::DayPositionLookup(int year, int month, int day, qsizetype p) const {
    const int key = TimeText::packDate(year, month, day);
    qsizetype counter = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].dateKey == key && ++counter == p)
            return qsizetype(i + 1);
    }
    return 0;
}
