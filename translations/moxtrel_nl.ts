<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>Calendar</name>
        <message>
            <source>%1 %2</source>
            <comment>A month's title: %1 is the month's name, %2 the year, as in "August 2001"</comment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1:00</source>
            <comment>An hour of the 24-hour clock in the appointment editor's list of hours, as "14 Uhr" in German; %1 is the hour from 0 to 23</comment>
            <translation>%1 uur</translation>
        </message>
    </context>
    <context>
        <name>Count</name>
        <message>
            <source>1 appointment</source>
            <translation>1 afspraak</translation>
        </message>
        <message numerus="yes">
            <source>%n appointments</source>
            <translation>
                <numerusform>%n afspraak</numerusform>
                <numerusform>%n afspraken</numerusform>
            </translation>
        </message>
        <message>
            <source>1 repeating event</source>
            <translation>1 terugkerende afspraak</translation>
        </message>
        <message numerus="yes">
            <source>%n repeating events</source>
            <translation>
                <numerusform>%n terugkerende afspraak</numerusform>
                <numerusform>%n terugkerende afspraken</numerusform>
            </translation>
        </message>
        <message>
            <source>1 to-do, journal entry or free/busy time</source>
            <translation>1 taak, journaalitem of vrij/bezet-tijd</translation>
        </message>
        <message numerus="yes">
            <source>%n to-dos, journal entries or free/busy times</source>
            <translation>
                <numerusform>%n taak, journaalitem of vrij/bezet-tijd</numerusform>
                <numerusform>%n taken, journaalitems of vrij/bezet-tijden</numerusform>
            </translation>
        </message>
        <message>
            <source>1 event without a start time</source>
            <translation>1 afspraak zonder begintijd</translation>
        </message>
        <message numerus="yes">
            <source>%n events without a start time</source>
            <translation>
                <numerusform>%n afspraak zonder begintijd</numerusform>
                <numerusform>%n afspraken zonder begintijd</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DBusReminderNotifier</name>
        <message>
            <source>Reminders cannot be shown: the desktop's notification service does not answer (%1).</source>
            <translation>Herinneringen kunnen niet worden getoond: de meldingsdienst van het bureaublad antwoordt niet (%1).</translation>
        </message>
    </context>
    <context>
        <name>ExportResult</name>
        <message>
            <source>Exported %1 to "%2".</source>
            <translation>%1 geëxporteerd naar '%2'.</translation>
        </message>
        <message>
            <source>Left out %1 whose time is not a date and time.</source>
            <translation>%1 weggelaten waarvan de tijd geen datum en tijd is.</translation>
        </message>
        <message>
            <source>Cannot export to "%1": %2.</source>
            <translation>Kan niet exporteren naar '%1': %2.</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>%1
The folder does not exist.
Check the path and try again.</source>
            <translation>%1
De map bestaat niet.
Controleer het pad en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>%1
This file does not exist.
Create the file?</source>
            <translation>%1
Dit bestand bestaat niet.
Het bestand maken?</translation>
        </message>
    </context>
    <context>
        <name>Files</name>
        <message>
            <source>it is not a regular file</source>
            <translation>het is geen gewoon bestand</translation>
        </message>
        <message>
            <source>the file changed while it was being read</source>
            <translation>het bestand is tijdens het lezen gewijzigd</translation>
        </message>
        <message>
            <source>its lock file could not be made</source>
            <translation>het vergrendelbestand kon niet worden gemaakt</translation>
        </message>
        <message>
            <source>the file could not be written</source>
            <translation>het bestand kon niet worden geschreven</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>het bestand is alleen-lezen</translation>
        </message>
        <message>
            <source>the folder is not writable</source>
            <translation>er kan niet in de map worden geschreven</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>het bestand is niet geopend</translation>
        </message>
        <message>
            <source>no copy of the file could be kept in "%1" first: %2</source>
            <translation>er kon eerst geen kopie van het bestand worden bewaard in '%1': %2</translation>
        </message>
        <message>
            <source>; a copy of the file as it was is kept in "%1"</source>
            <translation>; een kopie van het bestand zoals het was staat in '%1'</translation>
        </message>
        <message>
            <source>line 2: the number of appointments is not a number</source>
            <translation>regel 2: het aantal afspraken is geen getal</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>het bestand is leeg</translation>
        </message>
        <message>
            <source>line 2: the file ends before the number of appointments</source>
            <translation>regel 2: het bestand eindigt vóór het aantal afspraken</translation>
        </message>
        <message>
            <source>line %1: the file ends after %2 of %3 appointments</source>
            <translation>regel %1: het bestand eindigt na %2 van %3 afspraken</translation>
        </message>
        <message>
            <source>Cannot open "%1": %2.</source>
            <translation>Kan '%1' niet openen: %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2.</source>
            <translation>Kan '%1' niet opslaan: %2.</translation>
        </message>
        <message>
            <source>Cannot read "%1": %2.</source>
            <translation>Kan '%1' niet lezen: %2.</translation>
        </message>
        <message>
            <source>no temporary folder: %1</source>
            <translation>geen tijdelijke map: %1</translation>
        </message>
        <message>
            <source>Cannot save "%1": no temporary folder: %2.</source>
            <translation>Kan '%1' niet opslaan: geen tijdelijke map: %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2 (in the temporary folder "%3").</source>
            <translation>Kan '%1' niet opslaan: %2 (in de tijdelijke map '%3').</translation>
        </message>
        <message>
            <source>Cannot save "%1": the settings could not be written in full in the temporary folder "%2".</source>
            <translation>Kan '%1' niet opslaan: de instellingen konden niet volledig worden geschreven in de tijdelijke map '%2'.</translation>
        </message>
    </context>
    <context>
        <name>FoundAppointmentsModel</name>
        <message>
            <source>1 appointment</source>
            <translation>1 afspraak</translation>
        </message>
        <message numerus="yes">
            <source>%n appointments</source>
            <translation>
                <numerusform>%n afspraak</numerusform>
                <numerusform>%n afspraken</numerusform>
            </translation>
        </message>
        <message>
            <source>first %1</source>
            <comment>the first appointment found</comment>
            <translation>eerste op %1</translation>
        </message>
        <message>
            <source>last before today %1</source>
            <translation>laatste vóór vandaag op %1</translation>
        </message>
        <message>
            <source>next %1 at %2</source>
            <comment>the next appointment found: its date and time</comment>
            <translation>volgende op %1 om %2</translation>
        </message>
        <message>
            <source>Its time is not a date: it cannot be shown in the calendar</source>
            <translation>De tijd is geen datum: de afspraak kan niet in de kalender worden getoond</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tijd</translation>
        </message>
        <message>
            <source>Client Name</source>
            <translation>Naam van de cliënt</translation>
        </message>
        <message>
            <source>Note</source>
            <extracomment>The appointment's note, a noun: free text such as a payment note</extracomment>
            <translation>Notitie</translation>
        </message>
    </context>
    <context>
        <name>ICalendarImport</name>
        <message>
            <source>the import was stopped</source>
            <translation>het importeren is gestopt</translation>
        </message>
        <message>
            <source>line %1: %2</source>
            <translation>regel %1: %2</translation>
        </message>
        <message>
            <source>components are nested more than %1 deep</source>
            <translation>onderdelen zijn dieper dan %1 niveaus genest</translation>
        </message>
        <message>
            <source>this is not iCalendar data: %1</source>
            <translation>dit zijn geen iCalendar-gegevens: %1</translation>
        </message>
        <message>
            <source>the file ends before every BEGIN has its END</source>
            <translation>het bestand eindigt voordat elke BEGIN zijn END heeft</translation>
        </message>
        <message>
            <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
            <translation>er staat geen agenda (BEGIN:VCALENDAR) in</translation>
        </message>
        <message>
            <source>Cannot import "%1": %2.</source>
            <translation>Kan '%1' niet importeren: %2.</translation>
        </message>
    </context>
    <context>
        <name>ImportResult</name>
        <message>
            <source>Imported "%1": %2 added, %3 already in the schedule.</source>
            <translation>'%1' geïmporteerd: %2 toegevoegd, %3 al in de agenda.</translation>
        </message>
        <message numerus="yes">
            <source>%n cancelled</source>
            <comment>events</comment>
            <translation>
                <numerusform>%n geannuleerd</numerusform>
                <numerusform>%n geannuleerd</numerusform>
            </translation>
        </message>
        <message>
            <source>Skipped %1.</source>
            <translation>Overgeslagen: %1.</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>Repeating events were read up to %1.</source>
            <translation>Terugkerende afspraken zijn gelezen tot %1.</translation>
        </message>
        <message>
            <source>Not every time of %1 was read: they repeat too often.</source>
            <translation>Niet elk tijdstip van %1 is gelezen: ze herhalen zich te vaak.</translation>
        </message>
        <message>
            <source>Not every time of %1 was read: following their rules takes too long.</source>
            <translation>Niet elk tijdstip van %1 is gelezen: hun regels volgen duurt te lang.</translation>
        </message>
    </context>
    <context>
        <name>MonthGrid</name>
        <message numerus="yes">
            <source>%n appointment(s)</source>
            <comment>The tooltip of a day button</comment>
            <translation>
                <numerusform>%n afspraak</numerusform>
                <numerusform>%n afspraken</numerusform>
            </translation>
        </message>
        <message>
            <source>, today</source>
            <translation>, vandaag</translation>
        </message>
        <message>
            <source>, 1 appointment</source>
            <translation>, 1 afspraak</translation>
        </message>
        <message numerus="yes">
            <source>, %n appointments</source>
            <translation>
                <numerusform>, %n afspraak</numerusform>
                <numerusform>, %n afspraken</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MonthReport</name>
        <message>
            <source>%1 for %2</source>
            <comment>The report's heading: the schedule's name and the month</comment>
            <translation>%1 voor %2</translation>
        </message>
        <message>
            <source>Client Name: %1</source>
            <translation>Naam van de cliënt: %1</translation>
        </message>
        <message>
            <source>Note: %1</source>
            <comment>The appointment's note: free text such as a payment note</comment>
            <translation>Notitie: %1</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Pagina %1</translation>
        </message>
    </context>
    <context>
        <name>Printer</name>
        <message>
            <source>a new page could not be started</source>
            <translation>er kon geen nieuwe pagina worden begonnen</translation>
        </message>
        <message>
            <source>the document could not be finished</source>
            <translation>het document kon niet worden voltooid</translation>
        </message>
        <message>
            <source>no output file is chosen</source>
            <translation>er is geen uitvoerbestand gekozen</translation>
        </message>
        <message>
            <source>the printer could not be started</source>
            <translation>de printer kon niet worden gestart</translation>
        </message>
        <message>
            <source>Cannot print to "%1": %2.</source>
            <translation>Kan niet afdrukken naar '%1': %2.</translation>
        </message>
        <message>
            <source>Cannot print on the printer "%1": %2.</source>
            <translation>Kan niet afdrukken op de printer '%1': %2.</translation>
        </message>
        <message>
            <source>Cannot print: no printer is installed or chosen.</source>
            <translation>Kan niet afdrukken: er is geen printer geïnstalleerd of gekozen.</translation>
        </message>
    </context>
    <context>
        <name>ScheduleExport</name>
        <message>
            <source>the format is neither iCalendar nor CSV</source>
            <translation>het formaat is geen iCalendar en geen CSV</translation>
        </message>
    </context>
    <context>
        <name>frmAbout</name>
        <message>
            <source>About %1</source>
            <translation>Over %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Close this window</source>
            <translation>Dit venster sluiten</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Systeeminformatie...</translation>
        </message>
        <message>
            <source>Show System Information window</source>
            <translation>Venster met systeeminformatie tonen</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versie %1</translation>
        </message>
        <message>
            <source>A month-at-a-glance appointment calendar.</source>
            <translation>Een afsprakenagenda met de hele maand in één oogopslag.</translation>
        </message>
        <message>
            <source>System information is unavailable at this time</source>
            <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
        </message>
    </context>
    <context>
        <name>frmFind</name>
        <message>
            <source>Find Appointments</source>
            <translation>Afspraken zoeken</translation>
        </message>
        <message>
            <source>&amp;Find:</source>
            <translation>&amp;Zoeken:</translation>
        </message>
        <message>
            <source>Client name or note</source>
            <translation>Naam van de cliënt of notitie</translation>
        </message>
    </context>
</TS>
