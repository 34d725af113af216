// Single occurrences taken out of repeating events as other programs write
// them: an EXDATE in the event's own kind of time, an override removed, and
// what cannot be taken out.
#include "TestMain.h"
#include "ICalendarOccurrences.h"

namespace {

// Shared by the tests that need only the one value; appointmentChangedInPlace builds its own
// Options with a second value, "Europe/Berlin".
const ICalendarImport::Options Options{QDate(2030, 12, 31)};

// Wraps VEVENT text in a minimal VCALENDAR; the events must end in CRLF themselves, because
// END:VCALENDAR is appended directly after them.
QByteArray calendarOf(const QByteArray &events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// Reduces a store to sorted "time|client" rows, so two reads compare equal whatever order the
// store keeps; the note is left out, so a change of note alone leaves the rows unchanged.
QStringList rowsOf(const AppointmentStore &store)
{
    QStringList rows;
    // The store is read by row from 1 through count() inclusive, as value() is indexed here.
    for (qsizetype i = 1; i <= store.count(); ++i)
        rows << store.value(AppointmentStore::ApptTime, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::ClientName, i);
    // Sorting also gives the time order that the "which" column indexes into.
    rows.sort();
    return rows;
}

} // namespace

class ICalendarOccurrencesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void occurrenceTakenOut_data();
    void occurrenceTakenOut();
    void appointmentNotInEventIsRefused();
    void appointmentChangedInPlace_data();
    void appointmentChangedInPlace();
};

void ICalendarOccurrencesTest::occurrenceTakenOut_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<int>("which"); // the place of the occurrence in time order
    QTest::addColumn<QByteArray>("written");

    // Four days, 03-02 to 03-05 at 09:00; index 2 is 03-04, and the EXDATE stays floating, with no
    // Z and no TZID.
    QTest::newRow("floating time")
        << QByteArray("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260302T090000\r\n"
                      "RRULE:FREQ=DAILY;COUNT=4\r\nSUMMARY:Daily\r\nEND:VEVENT\r\n")
        << 2 << QByteArray("EXDATE:20260304T090000");
    // Occurrences on 03-02, 03-09 and 03-16; index 0 is the first, and the EXDATE keeps the Z of
    // the UTC start.
    QTest::newRow("UTC time")
        << QByteArray("BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260302T090000Z\r\n"
                      "RRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Weekly\r\nEND:VEVENT\r\n")
        << 0 << QByteArray("EXDATE:20260302T090000Z");
    // Four evenings, 03-06 to 03-09; the last lies after the United States clock change, so the
    // EXDATE must keep the TZID and local 18:00 rather than a shifted or UTC time.
    QTest::newRow("a zone the system knows")
        << QByteArray("BEGIN:VEVENT\r\nUID:c\r\nDTSTART;TZID=America/New_York:20260306T180000\r\n"
                      "RRULE:FREQ=DAILY;COUNT=4\r\nSUMMARY:Across the change\r\nEND:VEVENT\r\n")
        << 3 << QByteArray("EXDATE;TZID=America/New_York:20260309T180000");
    // Monthly on 03-02, 04-02 and 05-02; index 1 is April, written as a bare date to match the
    // DATE-valued start.
    QTest::newRow("all-day") << QByteArray(
                                    "BEGIN:VEVENT\r\nUID:d\r\nDTSTART;VALUE=DATE:20260302\r\n"
                                    "RRULE:FREQ=MONTHLY;COUNT=3\r\nSUMMARY:Rent\r\nEND:VEVENT\r\n")
                             << 1 << QByteArray("EXDATE;VALUE=DATE:20260402");
    // The override moves 03-03 to 15:00, so sorted rows are 03/02 09:00, 03/03 15:00 and 03/04
    // 09:00; removing index 1 by its moved time must produce an EXDATE at the original 09:00
    // RECURRENCE-ID and drop the override.
    QTest::newRow("an overridden occurrence")
        << QByteArray("BEGIN:VEVENT\r\nUID:e\r\nDTSTART:20260302T090000\r\n"
                      "RRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Daily\r\nEND:VEVENT\r\n"
                      "BEGIN:VEVENT\r\nUID:e\r\nRECURRENCE-ID:20260303T090000\r\n"
                      "DTSTART:20260303T150000\r\nSUMMARY:Moved\r\nEND:VEVENT\r\n")
        << 1 << QByteArray("EXDATE:20260303T090000");
}

void ICalendarOccurrencesTest::occurrenceTakenOut()
{
    QFETCH(QByteArray, events);
    QFETCH(int, which);
    QFETCH(QByteArray, written);

    const QByteArray text = calendarOf(events);
    QString error;
    AppointmentStore before = ICalendarOccurrences::appointmentsOf(text, Options, &error);
    QCOMPARE(error, QString());
    QStringList rows = rowsOf(before); // "mm/dd/yyyy" sorts by date within one year
    AppointmentStore removed;
    // takeAt both picks the removed appointment and leaves rows holding exactly those expected to
    // remain.
    const QStringList gone = rows.takeAt(which).split(QLatin1Char('|'));
    // Arguments go client, note, time, matching the split "time|client" row; the note is left
    // empty.
    removed.append(gone[1], QString(), gone[0]);

    const ICalendarOccurrences::Result result =
        ICalendarOccurrences::withoutAppointments(text, removed, Options);
    QCOMPARE(result.error, QString());
    // On failure the whole written text is printed to show what was produced.
    QVERIFY2(result.text.contains(written), result.text.constData());
    // Reading the new text back must give every other occurrence and no more.
    QCOMPARE(rowsOf(ICalendarOccurrences::appointmentsOf(result.text, Options, nullptr)), rows);
    // Only the override row has SUMMARY:Moved; for the other rows this holds trivially.
    QVERIFY(!result.text.contains("Moved"));
}

// The series has only 03-02 and 03-03, so 03-09 names no occurrence; the call must report which
// time failed and return no text at all rather than a partial result.
void ICalendarOccurrencesTest::appointmentNotInEventIsRefused()
{
    const QByteArray text =
        calendarOf("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260302T090000\r\n"
                   "RRULE:FREQ=DAILY;COUNT=2\r\nSUMMARY:Daily\r\nEND:VEVENT\r\n");
    AppointmentStore removed;
    removed.append(QStringLiteral("Daily"), QString(), QStringLiteral("03/09/2026 09:00"));
    const ICalendarOccurrences::Result result =
        ICalendarOccurrences::withoutAppointments(text, removed, Options);
    QCOMPARE(result.error, QStringLiteral("the event has no appointment at 03/09/2026 09:00"));
    QVERIFY(result.text.isEmpty());
}

namespace {

// The VEVENTs of a calendar file of the tests.
QByteArray eventsIn(const char *name)
{
    // Reads the whole test file from the test data folder.
    const QByteArray text = fileBytes(QStringLiteral(MOXTREL_TEST_DATA "/") + QLatin1String(name));
    // Keeps everything from the first VEVENT up to END:VCALENDAR, so the result can be rewrapped
    // by calendarOf without doubling the calendar's header.
    const qsizetype from = text.indexOf("BEGIN:VEVENT");
    return text.mid(from, text.lastIndexOf("END:VCALENDAR") - from);
}

// A phone's booking in Berlin, 15:00 to 15:30, with what this program does
// not hold; and a phone's weekly series there, 45 minutes, one week left out.
const QByteArray PhoneEvent = eventsIn("phone_event.ics");
const QByteArray Series = eventsIn("phone_series.ics");
// An existing override moving the series' 03-16 09:00 occurrence to 11:00 in Room 3, used by the
// last row of appointmentChangedInPlace_data.
const QByteArray SeriesOverride = "BEGIN:VEVENT\r\nUID:phone-1@example.org\r\n"
                                  "DTSTAMP:20260101T000000Z\r\n"
                                  "RECURRENCE-ID;TZID=Europe/Berlin:20260316T090000\r\n"
                                  "DTSTART;TZID=Europe/Berlin:20260316T110000\r\n"
                                  "DURATION:PT45M\r\nSUMMARY:Weekly\r\nLOCATION:Room 3\r\n"
                                  "END:VEVENT\r\n";

} // namespace

void ICalendarOccurrencesTest::appointmentChangedInPlace_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<QStringList>("change"); // time|client|note, before and after
    QTest::addColumn<QList<QByteArray>>("written");
    QTest::addColumn<QList<QByteArray>>("gone");

    // Lines of the phone's event that the schedule does not model; each must survive every change
    // to that event.
    const QList<QByteArray> kept{"UID:phone-1@example.org", "LOCATION:Room 2",
                                "CATEGORIES:Therapy",      "X-PHONE-COLOUR:blue",
                                "ATTENDEE;CN=Ann:mailto:ann@example.org", "TRIGGER:-PT1H"};
    // The phone event as read: Berlin 15:00 with an empty note.
    const QString phone = QStringLiteral("03/06/2026 15:00|Phone Client|");
    // A note alone becomes DESCRIPTION, and start and end stay as they were.
    QTest::newRow("note")
        << PhoneEvent << QStringList{phone, "03/06/2026 15:00|Phone Client|Bring forms"}
        << kept + QList<QByteArray>{"DESCRIPTION:Bring forms", "SUMMARY:Phone Client",
                                    "DTSTART;TZID=Europe/Berlin:20260306T150000",
                                    "DTEND;TZID=Europe/Berlin:20260306T153000"}
        << QList<QByteArray>{};
    // The client is the SUMMARY; gone checks that no "DESCRIPTION:Phone" text appears when the
    // note is empty.
    QTest::newRow("client") << PhoneEvent
                            << QStringList{phone, "03/06/2026 15:00|Phone Client Jr|"}
                            << kept + QList<QByteArray>{"SUMMARY:Phone Client Jr",
                                                        "DTEND;TZID=Europe/Berlin:20260306T153000"}
                            << QList<QByteArray>{"DESCRIPTION:Phone"};
    // The 30-minute length carries over: 10:15 plus 30 minutes ends at 10:45, and no 15:xx time of
    // 03-06 may remain.
    QTest::newRow("time: the end moves with the start, its length kept")
        << PhoneEvent << QStringList{phone, "03/07/2026 10:15|Phone Client|"}
        << kept + QList<QByteArray>{"DTSTART;TZID=Europe/Berlin:20260307T101500",
                                    "DTEND;TZID=Europe/Berlin:20260307T104500"}
        << QList<QByteArray>{"20260306T15"};
    // With the Berlin zone at UTC+1 in early March, 14:00Z reads as 15:00; moving to 16:30 local
    // writes 15:30Z, and the hour-long event ends at 16:30Z, still in UTC form.
    QTest::newRow("time of an event in UTC")
        << QByteArray("BEGIN:VEVENT\r\nUID:u\r\nDTSTAMP:20260101T000000Z\r\n"
                      "DTSTART:20260306T140000Z\r\nDTEND:20260306T150000Z\r\n"
                      "SUMMARY:Utc\r\nEND:VEVENT\r\n")
        << QStringList{"03/06/2026 15:00|Utc|", "03/06/2026 16:30|Utc|"}
        << QList<QByteArray>{"DTSTART:20260306T153000Z", "DTEND:20260306T163000Z"}
        << QList<QByteArray>{};
    // Changing one occurrence adds an override at its original 09:00 RECURRENCE-ID with the new
    // start and note, copying the series' Room 1 and 45-minute DURATION, while the RRULE and the
    // existing EXDATE for 03-09 stay.
    QTest::newRow("one occurrence of a series: an override, the series kept")
        << Series << QStringList{"03/16/2026 09:00|Weekly|", "03/16/2026 10:00|Weekly|late"}
        << QList<QByteArray>{"RRULE:FREQ=WEEKLY;COUNT=4",
                             "EXDATE;TZID=Europe/Berlin:20260309T090000",
                             "RECURRENCE-ID;TZID=Europe/Berlin:20260316T090000",
                             "DTSTART;TZID=Europe/Berlin:20260316T100000", "DESCRIPTION:late",
                             "LOCATION:Room 1", "DURATION:PT45M"}
        << QList<QByteArray>{};
    // When the occurrence already has an override, that override is edited: its RECURRENCE-ID,
    // 11:00 start and Room 3 stay and the note is added, with no new event.
    QTest::newRow("the override of an occurrence")
        << Series + SeriesOverride
        << QStringList{"03/16/2026 11:00|Weekly|", "03/16/2026 11:00|Weekly|paid"}
        << QList<QByteArray>{"RECURRENCE-ID;TZID=Europe/Berlin:20260316T090000",
                             "DTSTART;TZID=Europe/Berlin:20260316T110000", "DESCRIPTION:paid",
                             "LOCATION:Room 3", "RRULE:FREQ=WEEKLY;COUNT=4"}
        << QList<QByteArray>{};
}

// Only what the schedule holds changes; the appointments read from the new
// text are the old ones with the one changed.
void ICalendarOccurrencesTest::appointmentChangedInPlace()
{
    QFETCH(QByteArray, events);
    QFETCH(QStringList, change);
    QFETCH(QList<QByteArray>, written);
    QFETCH(QList<QByteArray>, gone);
    // The Berlin zone is passed here so that times are read and written in that zone, as the UTC
    // row needs.
    const ICalendarImport::Options options{QDate(2030, 12, 31), "Europe/Berlin"};
    // Turns "time|client|note" into an Appointment, built as client, note, time.
    const auto appointment = [](const QString &row) {
        const QStringList v = row.split(QLatin1Char('|'));
        return Appointment{v[1], v[2], v[0]};
    };
    const QByteArray text = calendarOf(events);
    QString error;
    const AppointmentStore before = ICalendarOccurrences::appointmentsOf(text, options, &error);
    QCOMPARE(error, QString());

    const ICalendarOccurrences::Result result = ICalendarOccurrences::withChange(
        text, appointment(change[0]), appointment(change[1]), options);
    QCOMPARE(result.error, QString());
    // Unfolds continuation lines in a copy, so expected lines match even when the writer wraps
    // long ones.
    const QByteArray unfolded = QByteArray(result.text).replace("\r\n ", "");
    // Requiring CRLF after each expected line makes it match to the line's end, so
    // "DURATION:PT45M" cannot pass on a longer value.
    for (const QByteArray &line : written)
        QVERIFY2(unfolded.contains(line + "\r\n"), line + "\n" + unfolded);
    // Parts in gone are fragments and may match anywhere in the text.
    for (const QByteArray &part : gone)
        QVERIFY2(!unfolded.contains(part), part + "\n" + unfolded);
    // An override is the one event added, for an occurrence that had none.
    QCOMPARE(unfolded.count("BEGIN:VEVENT") - text.count("BEGIN:VEVENT"),
             qsizetype(unfolded.count("RECURRENCE-ID") - text.count("RECURRENCE-ID")));
    // Expected rows are the old ones with the before appointment swapped for the after one; for a
    // note-only change the two rows are equal and the list is unchanged.
    QStringList expected = rowsOf(before);
    const Appointment a = appointment(change[0]), b = appointment(change[1]);
    // removeOne drops a single row even if two appointments share a time and client.
    expected.removeOne(a.apptTime + QLatin1Char('|') + a.clientName);
    expected << b.apptTime + QLatin1Char('|') + b.clientName;
    expected.sort();
    // The error pointer is reused here, but only the rows are compared.
    QCOMPARE(rowsOf(ICalendarOccurrences::appointmentsOf(result.text, options, &error)), expected);
}

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(ICalendarOccurrencesTest)

#include "tst_icaloccurrences.moc"
