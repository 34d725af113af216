// Fuzzes the iCalendar import. An import never crashes; a failed one leaves
// the schedule it was given untouched; importing the same text again adds
// nothing; and what was imported is read back the same from the schedule
// file the writer makes of it.
#include "FuzzChecks.h"
#include "ICalendarImport.h"
#include "ScheduleFile.h"

#include <QBuffer>

#include <cstdint>

namespace {

ImportResult import(const QByteArray &bytes, AppointmentStore &store)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return ICalendarImport::read(in, store, {QDate(2004, 12, 31)});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    AppointmentStore kept;
    kept.append(QStringLiteral("Kept"), QString(), QStringLiteral("01/01/2001 06:00"));

    AppointmentStore store = kept;
    const ImportResult first = import(bytes, store);
    if (!first.error.isEmpty()) {
        check(sameStore(store, kept));
        return 0;
    }
    check(store.count() == kept.count() + first.added);

    // Rules cut short by the time spent on them may be read further the
    // second time.
    const AppointmentStore once = store;
    const ImportResult second = import(bytes, store);
    check(second.error.isEmpty());
    if (first.rulesCut == 0 && second.rulesCut == 0)
        check(second.added == 0 && sameStore(store, once));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    check(ScheduleFile::write(out, QStringLiteral("Imported"), store).isEmpty());
    QBuffer in(&out.buffer());
    in.open(QIODevice::ReadOnly);
    Schedule back;
    check(ScheduleFile::read(in, back).isEmpty());
    check(back.name == QStringLiteral("Imported") && sameStore(back.appointments, store));
    return 0;
}
