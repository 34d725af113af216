<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>&apos;%1&apos; is geen serveradres</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 wordt met gewoon http aangesproken, wat alleen een server op deze computer mag; gebruik https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>&apos;%1&apos; is geen https-adres</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 heeft de gebruikersnaam of het wachtwoord geweigerd</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 antwoordde %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>het certificaat van %1 wordt niet vertrouwd: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>%1 is niet bereikbaar: geen antwoord binnen %2 seconden</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>kan geen beveiligde verbinding met %1 maken: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 stuurt meer dan %2 keer door</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 staat niet op %2, de opgegeven server; er wordt niets naartoe gestuurd</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 stuurde een antwoord groter dan %2 MB, dat niet is gelezen</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 heeft zijn antwoord niet binnen %2 seconden afgemaakt</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 stopte midden in zijn antwoord: %2 seconden lang kwam er niets</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 verwijst door naar %2, dat niet de opgegeven server is; er wordt niets naartoe gestuurd. Geef dat adres op als het het juiste is</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>%1 %2</source>
        <comment>A month&apos;s title: %1 is the month&apos;s name, %2 the year, as in &quot;August 2001&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1:00</source>
        <comment>An hour of the 24-hour clock in the appointment editor&apos;s list of hours, as &quot;14 Uhr&quot; in German; %1 is the hour from 0 to 23</comment>
        <translation>%1 uur</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 stuurde een antwoord dat niet te lezen is: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 biedt geen CalDAV-kalenders op %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 noemt geen kalendermap voor de gebruiker</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 heeft geen kalender voor afspraken</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 noemt alleen agenda&apos;s op een andere server, zoals %2; geef dat adres op als het het juiste is</translation>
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
    <message>
        <source>1 event on the server could not be read</source>
        <translation>1 afspraak op de server kon niet worden gelezen</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n afspraak op de server kon niet worden gelezen</numerusform>
            <numerusform>%n afspraken op de server konden niet worden gelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>1 verwijderde afspraak kon niet uit de terugkerende afspraak op de server worden gehaald</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n verwijderde afspraak kon niet uit de terugkerende afspraak op de server worden gehaald</numerusform>
            <numerusform>%n verwijderde afspraken konden niet uit hun terugkerende afspraak op de server worden gehaald</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>1 afspraak die een ander programma toevoegde is behouden</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n afspraak die een ander programma toevoegde is behouden</numerusform>
            <numerusform>%n afspraken die een ander programma toevoegde zijn behouden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 afspraak die een ander programma verwijderde blijft verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n afspraak die een ander programma verwijderde blijft verwijderd</numerusform>
            <numerusform>%n afspraken die een ander programma verwijderde blijven verwijderd</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 afspraak op de server is te groot om te lezen</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n afspraak op de server is te groot om te lezen</numerusform>
            <numerusform>%n afspraken op de server zijn te groot om te lezen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Herinneringen kunnen niet worden getoond: de meldingsdienst van het bureaublad antwoordt niet (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 is geboekt van %2 tot %3 op %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Deze afspraak toch boeken?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>en nog 1 datum.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>en nog %n datum.</numerusform>
            <numerusform>en nog %n data.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Deze afspraken toch boeken?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Afspraak toevoegen</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Afspraak wijzigen</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Afspraak verwijderen</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Agenda hernoemen</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 geëxporteerd naar &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>%1 weggelaten waarvan de tijd geen datum en tijd is.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Kan niet exporteren naar &apos;%1&apos;: %2.</translation>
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
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>er kon eerst geen kopie van het bestand worden bewaard in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; een kopie van het bestand zoals het was staat in &apos;%1&apos;</translation>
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
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet openen: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet lezen: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>geen tijdelijke map: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: geen tijdelijke map: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>Kan &apos;%1&apos; niet opslaan: %2 (in de tijdelijke map &apos;%3&apos;).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: de instellingen konden niet volledig worden geschreven in de tijdelijke map &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: een ander programma heeft het gewijzigd en nu kan het niet worden gelezen (%2); er is niets geschreven.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: een ander programma blijft het wijzigen; er is niets geschreven.</translation>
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
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Notitie</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Afspraak</translation>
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
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet importeren: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>een onderdeel heeft meer dan %1 regels, meer dan een afspraak ooit nodig heeft</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>de regel is langer dan %1 MB, meer dan een afspraak ooit nodig heeft</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>&apos;%1&apos; geïmporteerd: %2 toegevoegd, %3 al in de agenda.</translation>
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
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>Het opslaan van &apos;%1&apos; is op %2 afgebroken, dus het bestand is mogelijk onvolledig. Er is een kopie van het bestand van vóór die opslag bewaard.

De kopie terugzetten in plaats van het bestand?  Nee verwijdert de kopie.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Kan de kopie van &apos;%1&apos; niet terugzetten: %2. De kopie blijft in &apos;%3&apos; en wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Alleen deze</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Alle volgende</translation>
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
        <comment>The report&apos;s heading: the schedule&apos;s name and the month</comment>
        <translation>%1 voor %2</translation>
    </message>
    <message>
        <source>Client Name: %1</source>
        <translation>Naam van de cliënt: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Notitie: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (vervolg)</translation>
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
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Kan niet afdrukken naar &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Kan niet afdrukken op de printer &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Kan niet afdrukken: er is geen printer geïnstalleerd of gekozen.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Elke 2 weken</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Elke 4 weken</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>MXT Schedules (*.MXT)</source>
        <translation>MXT-agenda&apos;s (*.MXT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>De agenda in het venster blijft zoals hij was.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>Uw huidige agenda is niet opgeslagen!  Bestand verlaten?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>De map &apos;%1&apos; antwoordt niet: de agenda is nog niet opgeslagen. Met &apos;Opslaan als&apos; kunt u hem in een andere map opslaan.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 sluit zodra hij is opgeslagen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>De map &apos;%1&apos; van de agenda antwoordt niet.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Naam van de agenda: %1. Druk op Enter om te hernoemen.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Agenda: %1 (klik om te wijzigen)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>Kan &apos;%1&apos; niet openen: het bestand antwoordde niet binnen %2 seconden; de map staat misschien op een netwerk dat niet bereikbaar is.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Kan &apos;%1&apos; nog niet opslaan: een eerdere opslag wacht nog op antwoord van de map. Met &apos;Opslaan als&apos; kunt u de agenda in een andere map opslaan.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Het bestand &apos;%1&apos; is door een ander programma gewijzigd nadat u het opende.  Vervangen door uw agenda?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Agenda openen</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Agenda opslaan</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Geef een nieuwe naam voor deze agenda:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: een ander programma blijft het wijzigen. Er is niets geschreven; uw wijzigingen zijn er nog.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Opgeslagen; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>&apos;%1&apos; wordt geïmporteerd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Afspraken importeren</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Agenda exporteren</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>Kan niet exporteren naar &apos;%1&apos;: dat is het bestand van de geopende agenda, dat de export zou vervangen. Kies een andere naam.</translation>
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
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Synchroniseren: %1 (%2 van %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Synchroniseren: %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>De sleutelbos heeft het wachtwoord niet aangenomen: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>de sleutelbos weigerde het wachtwoord voor %1: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Wachtwoord van %1 op %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>er is geen wachtwoord opgegeven voor %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>Kan &apos;%1&apos; niet opslaan</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Tijdzone wijzigen</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>&amp;Onthouden voor deze sessie</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>Het wachtwoord wordt alleen bewaard tot het programma sluit: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>De agenda %1 bevat %2 van de %3 ermee gesynchroniseerde afspraken niet meer.

Ook uit dit schema verwijderen? Nee verandert niets, en de volgende synchronisatie vraagt het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 heeft na %2 nog %n afspraak zoals deze.  Deze ook wijzigen?</numerusform>
            <numerusform>%1 heeft na %2 nog %n afspraken zoals deze.  Deze ook wijzigen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 heeft na %2 nog %n afspraak zoals deze.  Deze ook verwijderen?</numerusform>
            <numerusform>%1 heeft na %2 nog %n afspraken zoals deze.  Deze ook verwijderen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet lezen: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>Kan &apos;%1&apos; niet lezen: het is niet de synchronisatiestand van &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>Kan &apos;%1&apos; niet verwijderen.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Agenda opslaan</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>de synchronisatie is gestopt</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 stuurde een antwoord dat niet te lezen is: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 is geen kalender</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 antwoordde %2 waar een lijst werd verwacht</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>%1 lezen</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Afspraken lezen</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Wijzigingen verzenden</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>de synchronisatie was niet binnen %1 klaar en is gestopt</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>de agenda %1 bevat %2 van de %3 ermee gesynchroniseerde afspraken niet meer, die hier allemaal verwijderd zouden worden; er is niets veranderd. Synchroniseer in het venster en antwoord Ja om ze te verwijderen</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>Synchronisatie mislukt: %1. Er is niets verloren gegaan; de agenda is opgeslagen.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>Synchronisatie mislukt: %1. Er is niets verloren gegaan; de agenda is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Gesynchroniseerd met %1: %2 hier toegevoegd, %3 verzonden, %4 verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n afspraak aan beide kanten gewijzigd, beide versies bewaard</numerusform>
            <numerusform>%n afspraken aan beide kanten gewijzigd, beide versies bewaard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n afspraak intussen op de server gewijzigd, blijft voor de volgende synchronisatie</numerusform>
            <numerusform>%n afspraken intussen op de server gewijzigd, blijven voor de volgende synchronisatie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Kan &apos;%1&apos; niet opslaan: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>het vergrendelbestand kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>de map &apos;%1&apos; heeft niet binnen %2 seconden geantwoord</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 De niet-opgeslagen wijzigingen erin blijven bewaard als &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 is gesloten zonder de wijzigingen in &apos;%2&apos; van %3 op te slaan.  Herstellen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>De map &apos;%1&apos; heeft niet binnen %2 seconden geantwoord: niet-opgeslagen wijzigingen die %3 daar bewaarde, worden nu niet aangeboden.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 is gesloten zonder de wijzigingen in &apos;%2&apos; in &apos;%3&apos; van %4 op te slaan.  Herstellen?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Ze zijn ouder dan het bestand, dat sindsdien is gewijzigd, op %1: Opslaan vraagt het voordat het het bestand vervangt.</translation>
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
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Nieuwe afspraak)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Afspraak kiezen</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Kies een afspraak, of (Nieuwe afspraak) om er een te maken</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Afsprakenlijst</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Afspraak bewerken/toevoegen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Afspraak verwijderen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Afspraak verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Weet u zeker dat u deze afspraak wilt verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Afspraken verwijderen</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>Afspraken&amp;lijst:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Afspraak bewerken</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Toont de datum van deze afspraak</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>De tijd van deze afspraak bewerken</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>De naam van de cliënt bewerken</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Het betaalde bedrag bewerken</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Datum van de afspraak:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>T&amp;ijd van de afspraak:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minuten van de afspraak</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Notitie:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Wijzigingen accepteren en sluiten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Wijzigingen verwerpen en sluiten</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Nieuwe cliënt</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Datum...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Deze afspraak naar een andere datum verplaatsen</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Deze afspraak ook op latere data boeken</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Herhalen:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>De laatste datum waarop de afspraak terugkeert</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Dubbele boeking</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Afspraken wijzigen</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Terugkerende afspraken toevoegen</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Naam van de &amp;cliënt:</translation>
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
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Nieuwe agenda maken</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nieuwe agenda</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Agenda openen</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Agenda opslaan</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Agenda afdrukken</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Maand afdrukken</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>Over Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Eén maand terug</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Eén maand vooruit</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Toont de naam van de huidige agenda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Op&amp;slaan...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Afdrukins&amp;tellingen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>Afspraken &amp;zoeken...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 kan zijn instellingen niet opslaan: de vensterpositie, de laatst gebruikte agenda en het bestandstype .mxt worden niet bewaard. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Vandaag</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 kan zijn voorkeuren niet opslaan: ze gelden tot %1 wordt gesloten. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>S&amp;ynchronisatie-instellingen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>%1 o&amp;pnieuw</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Niet-opgeslagen wijzigingen worden niet voor de zekerheid gekopieerd: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: de niet-opgeslagen wijzigingen konden nergens worden bewaard: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: de niet-opgeslagen wijzigingen zijn bewaard in &apos;%2&apos;, omdat de statusmap geen kopie aannam; de volgende start biedt ze weer aan.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Nu synchronise&amp;ren</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Eerste aangeboden uur</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Laatste aangeboden uur</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>Het eerste uur dat de afsprakeneditor toont</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>Het laatste uur dat de afsprakeneditor toont</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Aangeboden minuten</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Elke %n minuut</numerusform>
            <numerusform>Elke %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>De minuten die de afsprakeneditor toont</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Duur van een afspraak in minuten</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Herinner mij</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Nooit</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuut van tevoren</numerusform>
            <numerusform>%n minuten van tevoren</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Hoe lang voor een afspraak de herinnering komt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Wijzigingen accepteren en sluiten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Wijzigingen verwerpen en sluiten</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minuten, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Aangeboden uren &amp;van:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Aangeboden uren &amp;tot:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>Aangeboden &amp;minuten:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>&amp;Duur van een afspraak:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Herinner mij:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>Het eerste aangeboden uur, %1, komt na het laatste, %2. Kies een eerste uur dat niet later is dan het laatste.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>De duur van een afspraak moet een geheel aantal minuten van %1 tot %2 zijn.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Hoe lang elke afspraak duurt, voor dubbele boekingen, herinneringen en de export</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>&amp;Waarschuwen bij dubbele boekingen</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Vragen voordat een afspraak over een andere heen wordt geboekt</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Vragen naar &amp;latere afspraken van de cliënt</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Als een afspraak van een reeks wordt gewijzigd of verwijderd, vragen of de latere afspraken van de cliënt op dat tijdstip ook worden gewijzigd of verwijderd</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Synchronisatie-instellingen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>Het adres van een CalDAV-server, of van één kalender erop. Laat het leeg om deze agenda niet meer te synchroniseren.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Kalenders zoeken op %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Kies de kalender die gelijk moet lopen met deze agenda.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>Die van deze computer (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Tijdzone:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Laatste synchronisatie: %1</translation>
    </message>
</context>
</TS>
