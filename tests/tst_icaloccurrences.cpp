// Single occurrences taken out of repeating events as other programs write
// them: an EXDATE in the event's own kind of time, an override removed, and
// what cannot be taken out.
#include "TestMain.h"
#include "ICalendarOccurrences.h"

namespace {

const ICalendarImport::Options Options{QDate(2030, 12, 31)};

QByteArray calendarOf(const QByteArray &events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

QStringList rowsOf(const AppointmentStore &store)
{
    QStringList rows;
    for (qsizetype i = 1; i <= store.count(); ++i)
        rows << store.value(AppointmentStore::ApptTime, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::ClientName, i);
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
};

void ICalendarOccurrencesTest::occurrenceTakenOut_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<int>("which"); // the place of the occurrence in time order
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("floating time")
        << QByteArray("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260302T090000\r\n"
                      "RRULE:FREQ=DAILY;COUNT=4\r\nSUMMARY:Daily\r\nEND:VEVENT\r\n")
        << 2 << QByteArray("EXDATE:20260304T090000");
    QTest::newRow("UTC time")
        << QByteArray("BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260302T090000Z\r\n"
                      "RRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Weekly\r\nEND:VEVENT\r\n")
        << 0 << QByteArray("EXDATE:20260302T090000Z");
    QTest::newRow("a zone the system knows")
        << QByteArray("BEGIN:VEVENT\r\nUID:c\r\nDTSTART;TZID=America/New_York:20260306T180000\r\n"
                      "RRULE:FREQ=DAILY;COUNT=4\r\nSUMMARY:Across the change\r\nEND:VEVENT\r\n")
        << 3 << QByteArray("EXDATE;TZID=America/New_York:20260309T180000");
    QTest::newRow("all-day") << QByteArray(
                                    "BEGIN:VEVENT\r\nUID:d\r\nDTSTART;VALUE=DATE:20260302\r\n"
                                    "RRULE:FREQ=MONTHLY;COUNT=3\r\nSUMMARY:Rent\r\nEND:VEVENT\r\n")
                             << 1 << QByteArray("EXDATE;VALUE=DATE:20260402");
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
    const QStringList gone = rows.takeAt(which).split(QLatin1Char('|'));
    removed.append(gone[1], QString(), gone[0]);

    const ICalendarOccurrences::Result result =
        ICalendarOccurrences::withoutAppointments(text, removed, Options);
    QCOMPARE(result.error, QString());
    QVERIFY2(result.text.contains(written), result.text.constData());
    QCOMPARE(rowsOf(ICalendarOccurrences::appointmentsOf(result.text, Options, nullptr)), rows);
    QVERIFY(!result.text.contains("Moved"));
}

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

QTEST_GUILESS_MAIN(ICalendarOccurrencesTest)

#include "tst_icaloccurrences.moc"
