// Fuzzes the schedule file reader. A read never crashes; a failed read leaves
// the schedule it was given untouched; the bytes read in small pieces give the
// same result as read at once; and a schedule that was read is read back the
// same from what the writer makes of it, which the writer then writes again
// byte for byte.
#include "ScheduleFile.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Hands out its bytes a few at a time, so that lines, quote pairs and CR LF
// are cut between pieces.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(const QByteArray &bytes, qint64 piece)
        : m_bytes(bytes)
        , m_piece(piece)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = std::min({max, m_piece, qint64(m_bytes.size()) - m_at});
        std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_at = 0;
};

QString read(const QByteArray &bytes, Schedule &schedule)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return ScheduleFile::Read(in, schedule);
}

QByteArray write(const Schedule &schedule)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!ScheduleFile::Write(out, schedule.name, schedule.appointments).isEmpty())
        std::abort();
    return out.data();
}

bool same(const Schedule &a, const Schedule &b)
{
    const AppointmentStore &x = a.appointments;
    const AppointmentStore &y = b.appointments;
    if (a.name != b.name || x.count() != y.count())
        return false;
    for (qsizetype i = 1; i <= x.count(); ++i) {
        for (auto field :
             {AppointmentStore::ClientName, AppointmentStore::Note, AppointmentStore::ApptTime}) {
            if (x.utf8(field, i) != y.utf8(field, i) || x.value(field, i) != y.value(field, i))
                return false;
        }
        if (x.dateKey(i) != y.dateKey(i))
            return false;
    }
    return true;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Schedule kept;
    kept.name = QStringLiteral("Kept");
    kept.appointments.append(QStringLiteral("Kept"), QString(), QStringLiteral("01/01/2001 06:00"));

    Schedule schedule = kept;
    const QString error = read(bytes, schedule);
    if (!error.isEmpty())
        check(same(schedule, kept));

    Schedule inPieces = kept;
    PieceDevice pieces(bytes, qint64(1 + size % 7));
    check(ScheduleFile::Read(pieces, inPieces) == error);
    check(same(inPieces, schedule));
    if (!error.isEmpty())
        return 0;

    const QByteArray written = write(schedule);
    Schedule back;
    check(read(written, back).isEmpty());
    check(same(back, schedule));
    check(write(back) == written);
    return 0;
}
