<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>„%1“ ist keine Serveradresse</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 wird über einfaches http angesprochen, was nur ein Server auf diesem Computer darf; verwenden Sie https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>„%1“ ist keine https-Adresse</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 hat den Benutzernamen oder das Passwort abgelehnt</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 antwortete mit %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>dem Zertifikat von %1 wird nicht vertraut: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>%1 ist nicht erreichbar: keine Antwort innerhalb von %2 Sekunden</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>keine sichere Verbindung zu %1 möglich: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 leitet mehr als %2-mal um</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 liegt nicht auf %2, dem angegebenen Server; dorthin wird nichts gesendet</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 hat eine Antwort über %2 MB gesendet, die nicht gelesen wurde</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 hat seine Antwort nicht innerhalb von %2 Sekunden beendet</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 hat mitten in seiner Antwort aufgehört: %2 Sekunden lang kam nichts</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 leitet nach %2 um, das nicht der angegebene Server ist; dorthin wird nichts gesendet. Geben Sie diese Adresse an, wenn sie die richtige ist</translation>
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
        <translation>%1 Uhr</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 hat eine Antwort gesendet, die nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 bietet unter %2 keine CalDAV-Kalender an</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 nennt kein Kalenderverzeichnis für den Benutzer</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 hat keinen Kalender für Termine</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 nennt Kalender nur auf einem anderen Server, etwa %2; geben Sie diese Adresse an, wenn sie die richtige ist</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 Termin</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 wiederkehrender Termin</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n wiederkehrender Termin</numerusform>
            <numerusform>%n wiederkehrende Termine</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 Aufgabe, Journaleintrag oder Frei/Belegt-Zeit</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n Aufgabe, Journaleintrag oder Frei/Belegt-Zeit</numerusform>
            <numerusform>%n Aufgaben, Journaleinträge oder Frei/Belegt-Zeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 Termin ohne Anfangszeit</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n Termin ohne Anfangszeit</numerusform>
            <numerusform>%n Termine ohne Anfangszeit</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>1 Termin auf dem Server konnte nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n Termin auf dem Server konnte nicht gelesen werden</numerusform>
            <numerusform>%n Termine auf dem Server konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>1 gelöschter Termin konnte nicht aus seiner Serie auf dem Server entfernt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n gelöschter Termin konnte nicht aus seiner Serie auf dem Server entfernt werden</numerusform>
            <numerusform>%n gelöschte Termine konnten nicht aus ihrer Serie auf dem Server entfernt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>1 von einem anderen Programm hinzugefügter Termin wurde behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n von einem anderen Programm hinzugefügter Termin wurde behalten</numerusform>
            <numerusform>%n von einem anderen Programm hinzugefügte Termine wurden behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 von einem anderen Programm entfernter Termin bleibt entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n von einem anderen Programm entfernter Termin bleibt entfernt</numerusform>
            <numerusform>%n von einem anderen Programm entfernte Termine bleiben entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 Termin auf dem Server ist zu groß zum Lesen</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n Termin auf dem Server ist zu groß zum Lesen</numerusform>
            <numerusform>%n Termine auf dem Server sind zu groß zum Lesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Erinnerungen können nicht gezeigt werden: der Benachrichtigungsdienst der Arbeitsumgebung antwortet nicht (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 ist am %4 von %2 bis %3 gebucht.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Diesen Termin trotzdem buchen?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>und 1 weiteres Datum.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>und %n weiteres Datum.</numerusform>
            <numerusform>und %n weitere Daten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Diese Termine trotzdem buchen?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Termin ändern</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Terminplan umbenennen</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>%1 ausgelassen, deren Zeit kein Datum mit Uhrzeit ist.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Export nach „%1“ nicht möglich: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Der Ordner existiert nicht.
Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Diese Datei existiert nicht.
Datei anlegen?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>seine Sperrdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>zuvor konnte keine Kopie der Datei in „%1“ angelegt werden: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; eine Kopie der Datei im vorigen Zustand liegt in „%1“</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>Zeile 2: die Anzahl der Termine ist keine Zahl</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>Zeile 2: die Datei endet vor der Anzahl der Termine</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>Zeile %1: die Datei endet nach %2 von %3 Terminen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>kein temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: kein temporärer Ordner: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>„%1“ kann nicht gespeichert werden: %2 (im temporären Ordner „%3“).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht gespeichert werden: die Einstellungen konnten im temporären Ordner „%2“ nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>„%1“ kann nicht gespeichert werden: Ein anderes Programm hat die Datei geändert, und nun lässt sie sich nicht lesen (%2); es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>„%1“ kann nicht gespeichert werden: Ein anderes Programm ändert die Datei immer wieder; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 Termin</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>erster am %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>letzter vor heute am %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>nächster am %1 um %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>Seine Zeit ist kein Datum: er kann nicht im Kalender gezeigt werden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Name des Klienten</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Termin</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>der Import wurde abgebrochen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>Komponenten sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>das sind keine iCalendar-Daten: %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>die Datei endet, bevor jedes BEGIN sein END hat</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>sie enthält keinen Kalender (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>eine Komponente hat mehr als %1 Zeilen, mehr als ein Termin je braucht</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>die Zeile ist länger als %1 MB, mehr als ein Termin je braucht</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>„%1“ importiert: %2 hinzugefügt, %3 bereits im Terminplan.</translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n abgesagt</numerusform>
            <numerusform>%n abgesagt</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Wiederkehrende Termine wurden bis %1 gelesen.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>Nicht jeder Zeitpunkt von %1 wurde gelesen: sie wiederholen sich zu oft.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>Nicht jeder Zeitpunkt von %1 wurde gelesen: ihre Regeln zu befolgen dauert zu lange.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>Das Speichern von „%1“ wurde am %2 abgebrochen, die Datei ist daher vielleicht unvollständig. Eine Kopie der Datei aus der Zeit vor diesem Speichern ist vorhanden.

Die Kopie anstelle der Datei zurücklegen?  Nein löscht die Kopie.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Die Kopie von „%1“ kann nicht zurückgelegt werden: %2. Die Kopie bleibt in „%3“ und wird beim nächsten Start wieder angeboten.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Nur diesen</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Alle folgenden</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, heute</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 Termin</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n Termin</numerusform>
            <numerusform>, %n Termine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthReport</name>
    <message>
        <source>%1 for %2</source>
        <comment>The report&apos;s heading: the schedule&apos;s name and the month</comment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Client Name: %1</source>
        <translation>Name des Klienten: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>das Dokument konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>keine Ausgabedatei gewählt</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Drucken in „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Drucken auf dem Drucker „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Drucken nicht möglich: kein Drucker installiert oder gewählt.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Alle 2 Wochen</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Alle 4 Wochen</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>MXT Schedules (*.MXT)</source>
        <translation>MXT-Terminpläne (*.MXT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>Der Terminplan im Fenster bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>Ihr aktueller Terminplan ist nicht gespeichert!  Datei verwerfen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>Der Ordner „%1“ antwortet nicht: der Terminplan ist noch nicht gespeichert. Mit „Speichern unter“ können Sie ihn in einem anderen Ordner speichern.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 schließt, sobald er gespeichert ist.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>Der Ordner „%1“ des Terminplans antwortet nicht.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Name des Terminplans: %1. Eingabetaste zum Umbenennen.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Terminplan: %1 (Klicken zum Ändern)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>„%1“ kann nicht geöffnet werden: die Datei hat nicht innerhalb von %2 Sekunden geantwortet; ihr Ordner liegt vielleicht in einem Netzwerk, das nicht erreichbar ist.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>„%1“ kann noch nicht gespeichert werden: ein früheres Speichern wartet noch auf die Antwort seines Ordners. Mit „Speichern unter“ können Sie den Terminplan in einem anderen Ordner speichern.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Die Datei „%1“ wurde nach dem Öffnen von einem anderen Programm geändert.  Durch Ihren Terminplan ersetzen?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Terminplan öffnen</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Terminplan speichern</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Neuer Name für diesen Terminplan:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>„%1“ kann nicht gespeichert werden: Ein anderes Programm ändert die Datei immer wieder. Es wurde nichts geschrieben; Ihre Änderungen sind noch da.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Gespeichert; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Termine importieren</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Terminplan exportieren</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>Export nach „%1“ nicht möglich: das ist die Datei des geöffneten Terminplans, die der Export ersetzen würde. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>das Format ist weder iCalendar noch CSV</translation>
    </message>
</context>
<context>
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Synchronisieren: %1 (%2 von %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Synchronisieren: %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>Der Schlüsselbund hat das Passwort nicht angenommen: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>der Schlüsselbund hat das Passwort für %1 verweigert: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Passwort von %1 auf %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>für %1 wurde kein Passwort angegeben</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>„%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Zeitzone ändern</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>Für diese &amp;Sitzung merken</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>Das Passwort wird nur bis zum Beenden behalten: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>Der Kalender %1 enthält %2 der %3 mit ihm synchronisierten Termine nicht mehr.

Auch aus diesem Terminplan entfernen? Nein ändert nichts, und die nächste Synchronisierung fragt erneut.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 hat nach dem %2 noch %n weiteren Termin wie diesen.  Diesen auch ändern?</numerusform>
            <numerusform>%1 hat nach dem %2 noch %n weitere Termine wie diesen.  Diese auch ändern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 hat nach dem %2 noch %n weiteren Termin wie diesen.  Diesen auch löschen?</numerusform>
            <numerusform>%1 hat nach dem %2 noch %n weitere Termine wie diesen.  Diese auch löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht gelesen werden: es ist nicht der Synchronisierungsstand von „%2“.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Terminplan wird gespeichert</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>die Synchronisierung wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 hat eine Antwort gesendet, die nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 ist kein Kalender</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 antwortete mit %2, wo eine Liste erwartet wurde</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Termine werden gelesen</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Änderungen werden gesendet</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>die Synchronisierung endete nicht innerhalb von %1 und wurde abgebrochen</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>der Kalender %1 enthält %2 der %3 mit ihm synchronisierten Termine nicht mehr, die hier alle entfernt würden; nichts wurde geändert. Um sie zu entfernen, synchronisieren Sie im Fenster und antworten Sie mit Ja</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>Synchronisierung fehlgeschlagen: %1. Nichts ging verloren; der Terminplan ist gespeichert.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>Synchronisierung fehlgeschlagen: %1. Nichts ging verloren; der Terminplan ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Synchronisiert mit %1: %2 hier hinzugefügt, %3 gesendet, %4 entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n Termin auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
            <numerusform>%n Termine auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n Termin inzwischen auf dem Server geändert, bleibt für die nächste Synchronisierung</numerusform>
            <numerusform>%n Termine inzwischen auf dem Server geändert, bleiben für die nächste Synchronisierung</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>seine Sperrdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>der Ordner „%1“ hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 Die ungespeicherten Änderungen darin bleiben als „%2“ erhalten.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 wurde geschlossen, ohne die Änderungen an „%2“ vom %3 zu speichern.  Wiederherstellen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>Der Ordner „%1“ hat nicht innerhalb von %2 Sekunden geantwortet: ungespeicherte Änderungen, die %3 dort aufbewahrt hat, werden jetzt nicht angeboten.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 wurde geschlossen, ohne die Änderungen an „%2“ in „%3“ vom %4 zu speichern.  Wiederherstellen?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Sie sind älter als die Datei, die seitdem geändert wurde, am %1: Speichern fragt, bevor es die Datei ersetzt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Fenster mit Systeminformationen zeigen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Ein Terminkalender mit dem ganzen Monat auf einen Blick.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Neuer Termin)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Termin wählen</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Wählen Sie einen Termin oder (Neuer Termin), um einen anzulegen</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Terminliste</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Termin bearbeiten/hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Möchten Sie diesen Termin wirklich löschen?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Termine löschen</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>&amp;Terminliste:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Zeigt das Datum dieses Termins</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Die Uhrzeit dieses Termins bearbeiten</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Den Namen des Klienten bearbeiten</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Den Zahlungsbetrag bearbeiten</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Datum des Termins:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>&amp;Uhrzeit des Termins:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minuten des Termins</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Änderungen übernehmen und schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Neuer Klient</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Datum...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Diesen Termin auf ein anderes Datum verschieben</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Diesen Termin auch an späteren Tagen buchen</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>Das letzte Datum, an dem sich der Termin wiederholt</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Doppelbuchung</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Termine ändern</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Wiederkehrende Termine hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Name des &amp;Klienten:</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Termine suchen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Name des Klienten oder Notiz</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Neuen Terminplan anlegen</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Neuer Terminplan</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Terminplan öffnen</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Terminplan speichern</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Terminplan drucken</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Monat drucken</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>Über Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Einen Monat zurück</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Einen Monat vor</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Zeigt den Namen des aktuellen Terminplans</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Dru&amp;ckereinrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>Termine &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 kann seine Einstellungen nicht speichern: die Fensterposition, der zuletzt benutzte Terminplan und der Dateityp .mxt werden nicht behalten. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 kann seine Einstellungen nicht speichern: sie gelten, bis %1 geschlossen wird. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>S&amp;ynchronisierungseinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Ungespeicherte Änderungen werden nicht zur Sicherheit kopiert: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: Die ungespeicherten Änderungen konnten nirgends aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: Die ungespeicherten Änderungen sind in „%2“ aufbewahrt, da der Statusordner keine Kopie annahm; der nächste Start bietet sie wieder an.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Erste angebotene Stunde</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Letzte angebotene Stunde</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>Die erste Stunde, die der Termin-Editor anbietet</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>Die letzte Stunde, die der Termin-Editor anbietet</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Angebotene Minuten</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Alle %n Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>Die Minuten, die der Termin-Editor anbietet</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Dauer eines Termins in Minuten</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Nie</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n Minute vorher</numerusform>
            <numerusform>%n Minuten vorher</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Wie lange vor einem Termin seine Erinnerung kommt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Änderungen übernehmen und schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>Minuten, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Angebotene Stunden &amp;von:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Angebotene Stunden &amp;bis:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>Angebotene &amp;Minuten:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>&amp;Dauer eines Termins:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Erinnern:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>Die erste angebotene Stunde, %1, liegt nach der letzten, %2. Wählen Sie eine erste Stunde, die nicht nach der letzten liegt.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>Die Dauer eines Termins muss eine ganze Zahl von Minuten zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Wie lange jeder Termin dauert, für Doppelbuchungen, Erinnerungen und den Export</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>Vor Doppelbuchungen &amp;warnen</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Nachfragen, bevor ein Termin über einen anderen gebucht wird</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Nach späteren Terminen des &amp;Klienten fragen</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Wenn ein Termin einer Serie geändert oder gelöscht wird, fragen, ob die späteren Termine des Klienten zu dieser Uhrzeit mitgeändert oder mitgelöscht werden</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Synchronisierungseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>Die Adresse eines CalDAV-Servers oder eines Kalenders darauf. Leer lassen, um diesen Terminplan nicht mehr zu synchronisieren.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Suche nach Kalendern auf %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Wählen Sie den Kalender, der mit diesem Terminplan abgeglichen werden soll.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>Die dieses Computers (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Zeitzone:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Letzte Synchronisierung: %1</translation>
    </message>
</context>
</TS>
