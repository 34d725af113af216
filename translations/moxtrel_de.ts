<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
            <translation>%1 Uhr</translation>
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
    </context>
    <context>
        <name>DBusReminderNotifier</name>
        <message>
            <source>Reminders cannot be shown: the desktop's notification service does not answer (%1).</source>
            <translation>Erinnerungen können nicht gezeigt werden: der Benachrichtigungsdienst der Arbeitsumgebung antwortet nicht (%1).</translation>
        </message>
    </context>
    <context>
        <name>ExportResult</name>
        <message>
            <source>Exported %1 to "%2".</source>
            <translation>%1 nach „%2“ exportiert.</translation>
        </message>
        <message>
            <source>Left out %1 whose time is not a date and time.</source>
            <translation>%1 ausgelassen, deren Zeit kein Datum mit Uhrzeit ist.</translation>
        </message>
        <message>
            <source>Cannot export to "%1": %2.</source>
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
            <source>no copy of the file could be kept in "%1" first: %2</source>
            <translation>zuvor konnte keine Kopie der Datei in „%1“ angelegt werden: %2</translation>
        </message>
        <message>
            <source>; a copy of the file as it was is kept in "%1"</source>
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
            <source>Cannot open "%1": %2.</source>
            <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2.</source>
            <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
        </message>
        <message>
            <source>Cannot read "%1": %2.</source>
            <translation>„%1“ kann nicht gelesen werden: %2.</translation>
        </message>
        <message>
            <source>no temporary folder: %1</source>
            <translation>kein temporärer Ordner: %1</translation>
        </message>
        <message>
            <source>Cannot save "%1": no temporary folder: %2.</source>
            <translation>„%1“ kann nicht gespeichert werden: kein temporärer Ordner: %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2 (in the temporary folder "%3").</source>
            <translation>„%1“ kann nicht gespeichert werden: %2 (im temporären Ordner „%3“).</translation>
        </message>
        <message>
            <source>Cannot save "%1": the settings could not be written in full in the temporary folder "%2".</source>
            <translation>„%1“ kann nicht gespeichert werden: die Einstellungen konnten im temporären Ordner „%2“ nicht vollständig geschrieben werden.</translation>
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
            <extracomment>The appointment's note, a noun: free text such as a payment note</extracomment>
            <translation>Notiz</translation>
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
            <source>Cannot import "%1": %2.</source>
            <translation>„%1“ kann nicht importiert werden: %2.</translation>
        </message>
    </context>
    <context>
        <name>ImportResult</name>
        <message>
            <source>Imported "%1": %2 added, %3 already in the schedule.</source>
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
            <comment>The report's heading: the schedule's name and the month</comment>
            <translation>%1 für %2</translation>
        </message>
        <message>
            <source>Client Name: %1</source>
            <translation>Name des Klienten: %1</translation>
        </message>
        <message>
            <source>Note: %1</source>
            <comment>The appointment's note: free text such as a payment note</comment>
            <translation>Notiz: %1</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Seite %1</translation>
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
            <source>Cannot print to "%1": %2.</source>
            <translation>Drucken in „%1“ nicht möglich: %2.</translation>
        </message>
        <message>
            <source>Cannot print on the printer "%1": %2.</source>
            <translation>Drucken auf dem Drucker „%1“ nicht möglich: %2.</translation>
        </message>
        <message>
            <source>Cannot print: no printer is installed or chosen.</source>
            <translation>Drucken nicht möglich: kein Drucker installiert oder gewählt.</translation>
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
</TS>
