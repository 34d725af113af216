/*
 * Keeps appointments as UTF-8 values in copy-on-write chunks and edits them in place. Every edit
 * first calls writable, which gives the chunk a private text that starts at offset 0. It then
 * changes the text, the value ends and the date keys together. A chunk that grows past twice
 * m_chunkSize is split and one that shrinks below a quarter is joined to a neighbour. Each edit
 * ends with relocate, which rebuilds the chunk starts and the index lookup that chunkOf depends
 * on. Builder instead records ends into one shared buffer and calls relocate once, in finish.
 */
#include "AppointmentStore.h"

#include "TimeText.h"

#include <QStringDecoder>

namespace {

// The date key of a time text: 0 when it does not read as a date and time.
int dateKeyOf(QByteArrayView apptTime)
{
    TimeParts t;
    // A key of 0 marks an appointment with no date; the time text is read for its date only here,
    // as the appointment is added.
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

AppointmentStore::AppointmentStore(qsizetype chunkSize)
    : m_chunkSize(chunkSize)
{}

void AppointmentStore::append(const QString &clientName, const QString &note,
                              const QString &apptTime)
{
    insert(count() + 1, {clientName, note, apptTime});
}

void AppointmentStore::insertDate(Chunk &chunk, qsizetype j, QByteArrayView apptTime)
{
    const int key = dateKeyOf(apptTime);
    // The key is kept as its low 16 bits and its next 8, each list holding one entry per
    // appointment at the same position j.
    chunk.dateLow.insert(j, quint16(key));
    chunk.dateHigh.insert(j, quint8(key >> 16));
}

int AppointmentStore::minuteOfDay(qsizetype i) const
{
    TimeParts t;
    // Only the hour and minute of the read text count: 09:15 gives 9 * 60 + 15 = 555.
    return TimeText::read(utf8(ApptTime, i), t) ? t.hour * 60 + t.minute : -1;
}

AppointmentStore::Chunk &AppointmentStore::writable(qsizetype c)
{
    // detach copies the chunk when another store still shares it, so an edit never reaches a copy
    // of the store.
    m_chunks[c].detach();
    Chunk &chunk = *m_chunks[c];
    // A chunk built from a file still points into the whole file's buffer at textStart. It gets a
    // buffer of just its own size bytes, so that insert and remove can treat offset 0 as its first
    // value and the text's end as its last value's end. Example: textStart 8000 and size 300 give
    // a 300-byte text with textStart 0.
    if (const qint64 size = chunk.size(); chunk.textStart != 0 || chunk.text.size() != size) {
        chunk.text = QByteArray(chunk.data(), size);
        chunk.textStart = 0;
    }
    return chunk;
}

void AppointmentStore::appendValues(Chunk &to, const Chunk &from, qsizetype first, qsizetype last)
{
    // start is where appointment first's client name begins in from. base shifts from's offsets to
    // count from the end of to's text, so to must have no bytes past its last value, as a new or
    // writable chunk has. Example: start 100 and a 40-byte to.text give base -60, so an end of 130
    // becomes 70.
    const qint64 start = from.ends.range(FieldCount * first).first;
    const qint64 base = to.text.size() - start;
    to.text.append(from.data() + start, from.ends.range(FieldCount * last - 1).second - start);
    for (qsizetype k = FieldCount * first; k < FieldCount * last; ++k)
        to.ends.append(base + from.ends.range(k).second);
    to.dateLow.append(from.dateLow.sliced(first, last - first));
    to.dateHigh.append(from.dateHigh.sliced(first, last - first));
}

void AppointmentStore::split(qsizetype c)
{
    const Chunk &whole = *m_chunks[c];
    // The first half takes count / 2 appointments and the second the rest, so 8193 splits into
    // 4096 and 4097. The old chunk is only released by this store, so a copy sharing it keeps it
    // whole.
    const qsizetype half = whole.count() / 2;
    ChunkPointer first(new Chunk);
    ChunkPointer second(new Chunk);
    appendValues(*first, whole, 0, half);
    appendValues(*second, whole, half, whole.count());
    m_chunks[c] = first;
    m_chunks.insert(c + 1, second);
}

void AppointmentStore::relocate(qsizetype c)
{
    // m_starts holds one start per chunk, then count(); the entries up to chunk c are still right.
    m_starts.resize(size_t(m_chunks.size()) + 1);
    for (qsizetype d = c; d < m_chunks.size(); ++d)
        m_starts[size_t(d) + 1] = m_starts[size_t(d)] + m_chunks[d]->count();
    // Only steps from chunk c's start on can have moved; the first of them
    // may begin in a chunk before it.
    m_lookup.resize(size_t((count() + (1 << LookupShift) - 1) >> LookupShift));
    // first is the lookup step holding chunk c's start: a start of 5000 gives step 4, index 4096.
    const size_t first = size_t(m_starts[size_t(c)] >> LookupShift);
    qsizetype d = c;
    while (d > 0 && m_starts[size_t(d)] > qsizetype(first << LookupShift))
        --d;
    // Each entry records the chunk holding index t << LookupShift; d moves on while chunk d ends
    // at or before that index.
    for (size_t t = first; t < m_lookup.size(); ++t) {
        while (m_starts[size_t(d) + 1] <= qsizetype(t << LookupShift))
            ++d;
        m_lookup[t] = quint32(d);
    }
}

void AppointmentStore::insert(qsizetype i, const Appointment &appointment)
{
    const QByteArray values[FieldCount] = {
        appointment.clientName.toUtf8(), appointment.note.toUtf8(), appointment.apptTime.toUtf8()};
    // k counts from 0. When k < count(), an existing appointment moves up, so the new one goes
    // into that appointment's chunk, in front of it.
    const qsizetype k = i - 1;
    qsizetype c;
    if (k < count()) {
        c = chunkOf(k);
    } else {
        // Appended to the last chunk while it has room, else to a new one.
        if (m_chunks.isEmpty() || m_chunks.back()->count() >= m_chunkSize)
            m_chunks.append(ChunkPointer(new Chunk));
        c = m_chunks.size() - 1;
    }
    Chunk &chunk = writable(c);
    // j is the new client name's index among the chunk's values, three to an appointment.
    const qsizetype j = FieldCount * (k - m_starts[size_t(c)]);
    // The text opens up once, where appointment i's values start.
    const qint64 at = j < chunk.ends.count() ? chunk.ends.range(j).first : chunk.text.size();
    chunk.text.insert(at, values[ClientName] + values[Note] + values[ApptTime]);
    const qint64 lengths[FieldCount] = {values[ClientName].size(), values[Note].size(),
                                        values[ApptTime].size()};
    // The three lengths, not ends, are handed over at value index j.
    chunk.ends.insert(j, lengths, FieldCount);
    insertDate(chunk, j / FieldCount, values[ApptTime]);
    // The split comes before relocate, which then counts both halves from chunk c on.
    if (chunk.count() > 2 * m_chunkSize)
        split(c);
    relocate(c);
}

Appointment AppointmentStore::at(qsizetype i) const
{
    return {value(ClientName, i), value(Note, i), value(ApptTime, i)};
}

Appointment AppointmentStore::remove(qsizetype i)
{
    // The values are copied out before their bytes are removed.
    Appointment removed = at(i);
    const qsizetype k = i - 1;
    qsizetype c = chunkOf(k);
    // Removing a chunk's last appointment drops the whole chunk, so removal leaves no empty chunk
    // behind.
    if (m_chunks[c]->count() == 1) {
        m_chunks.remove(c);
    } else {
        Chunk &chunk = writable(c);
        // The text closes up behind the removed values.
        const qsizetype j = FieldCount * (k - m_starts[size_t(c)]);
        const qint64 start = chunk.ends.range(j).first;
        chunk.text.remove(start, chunk.ends.range(j + FieldCount - 1).second - start);
        chunk.ends.remove(j, FieldCount);
        chunk.dateLow.remove(j / FieldCount);
        chunk.dateHigh.remove(j / FieldCount);
        // A small chunk joins the next one (or the one before), so that
        // looking an index up steps over few chunks.
        if (chunk.count() < m_chunkSize / 4 && m_chunks.size() > 1) {
            // The last chunk has no next one, so it joins the one before: c becomes that chunk and
            // c + 1 the small one.
            if (c == m_chunks.size() - 1)
                --c;
            appendValues(writable(c), *m_chunks[c + 1], 0, m_chunks[c + 1]->count());
            m_chunks.remove(c + 1);
            // A join can pass twice m_chunkSize when the neighbour is near that size, so the
            // result is split again.
            if (m_chunks[c]->count() > 2 * m_chunkSize)
                split(c);
        }
    }
    // When the last chunk was dropped, c equals the chunk count. m_starts[c] then still holds
    // where that chunk began, which is the new count().
    relocate(qMin(c, m_chunks.size()));
    return removed;
}

// Replaces the store with an empty one of the same chunk size; chunks shared with copies stay with
// those copies.
void AppointmentStore::clear()
{
    *this = AppointmentStore(m_chunkSize);
}

qsizetype AppointmentStore::DayPositionLookup(int year, int month, int day, qsizetype p) const
{
    const int key = TimeText::packDate(year, month, day);
    // counter counts the date's appointments in store order, and the walk stops at the p-th. A p
    // below 1 is never reached, so the result is 0.
    qsizetype counter = 0;
    qsizetype found = 0;
    forEachDateKey([&](qsizetype i, int dateKey) {
        if (dateKey == key && ++counter == p)
            found = i;
        return found == 0;
    });
    return found;
}

void AppointmentStore::Builder::startChunk()
{
    ChunkPointer chunk(new Chunk);
    // A new chunk's ends count from where the previous appointment ended, so each chunk's offsets
    // start at 0 within its own values.
    chunk->textStart = m_end;
    chunk->dateLow.reserve(m_store.m_chunkSize);
    chunk->dateHigh.reserve(m_store.m_chunkSize);
    m_store.m_chunks.append(chunk);
    m_left = m_store.m_chunkSize;
}

AppointmentStore AppointmentStore::Builder::finish(QByteArray text)
{
    // The text stays one buffer, shared by the chunks until each is changed:
    // reading copies no value twice.
    for (ChunkPointer &chunk : m_store.m_chunks) {
        chunk->text = text;
        // squeeze gives back the room reserved or grown while adding.
        chunk->ends.squeeze();
        chunk->dateLow.squeeze();
        chunk->dateHigh.squeeze();
    }
    // add leaves m_starts and the lookup alone, so count() stays 0 until this fills them.
    m_store.relocate(0);
    return std::move(m_store);
}

qsizetype AppointmentStore::dayPositionOf(qsizetype i) const
{
    const int key = dateKey(i);
    qsizetype position = 0;
    // Counts the appointments with i's key up to and including i, stopping after i, so the first
    // of its date gives 1. For an appointment with a date, DayPositionLookup with this position
    // returns i again.
    forEachDateKey([&](qsizetype j, int dateKey) {
        position += dateKey == key;
        return j < i;
    });
    return position;
}
