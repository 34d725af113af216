// Fuzzes the schedule file reader. A read never crashes; a failed read leaves
// the schedule it was given untouched; the bytes read in small pieces give the
// same result as read at once; and a schedule that was read is read back the
// same from what the writer makes of it, which the writer then writes again
// byte for byte.
#include "FuzzChecks.h"
#include "PieceDevice.h"
#include "ScheduleFile.h"

#include <QBuffer>

#include <cstdint>

namespace {

QString read(const QByteArray &bytes, Schedule &schedule)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return ScheduleFile::read(in, schedule);
}

QByteArray write(const Schedule &schedule)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    check(ScheduleFile::write(out, schedule.name, schedule.appointments).isEmpty());
    return out.data();
}

bool same(const Schedule &a, const Schedule &b)
{
    return a.name == b.name && sameStore(a.appointments, b.appointments);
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
    check(ScheduleFile::read(pieces, inPieces) == error);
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
