<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>„%1” nie jest adresem serwera</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 jest adresowany przez zwykłe http, na co pozwala się tylko serwerowi na tym komputerze; użyj https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>„%1” nie jest adresem https</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 odrzucił nazwę użytkownika lub hasło</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 odpowiedział kodem %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>certyfikat %1 nie jest zaufany: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>nie można połączyć się z %1: brak odpowiedzi w ciągu %2 s</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>nie można nawiązać bezpiecznego połączenia z %1: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 przekierowuje więcej niż %2 razy</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 nie jest na %2, podanym serwerze; nic tam nie jest wysyłane</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 wysłał odpowiedź większą niż %2 MB, której nie odczytano</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 nie dokończył odpowiedzi w ciągu %2 s</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 przerwał odpowiedź w połowie: przez %2 s nic nie nadeszło</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 przekierowuje do %2, który nie jest podanym serwerem; nic tam nie jest wysyłane. Podaj ten adres, jeśli jest właściwy</translation>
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
        <translation>%1:00</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 wysłał odpowiedź, której nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 nie udostępnia kalendarzy CalDAV pod adresem %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 nie podaje katalogu kalendarzy użytkownika</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 nie ma kalendarza na wydarzenia</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 podaje kalendarze tylko na innym serwerze, np. %2; podaj ten adres, jeśli jest właściwy</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 wizyta</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n wizyta</numerusform>
            <numerusform>%n wizyty</numerusform>
            <numerusform>%n wizyt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 wydarzenie cykliczne</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n wydarzenie cykliczne</numerusform>
            <numerusform>%n wydarzenia cykliczne</numerusform>
            <numerusform>%n wydarzeń cyklicznych</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 zadanie, wpis dziennika lub czas wolny/zajęty</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n zadanie, wpis dziennika lub czas wolny/zajęty</numerusform>
            <numerusform>%n zadania, wpisy dziennika lub czasy wolny/zajęty</numerusform>
            <numerusform>%n zadań, wpisów dziennika lub czasów wolny/zajęty</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 wydarzenie bez godziny rozpoczęcia</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n wydarzenie bez godziny rozpoczęcia</numerusform>
            <numerusform>%n wydarzenia bez godziny rozpoczęcia</numerusform>
            <numerusform>%n wydarzeń bez godziny rozpoczęcia</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>nie udało się odczytać 1 wydarzenia z serwera</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>nie udało się odczytać %n wydarzenia z serwera</numerusform>
            <numerusform>nie udało się odczytać %n wydarzeń z serwera</numerusform>
            <numerusform>nie udało się odczytać %n wydarzeń z serwera</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>nie udało się wyjąć 1 usuniętej wizyty z jej wydarzenia cyklicznego na serwerze</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>nie udało się wyjąć %n usuniętej wizyty z jej wydarzenia cyklicznego na serwerze</numerusform>
            <numerusform>nie udało się wyjąć %n usuniętych wizyt z ich wydarzeń cyklicznych na serwerze</numerusform>
            <numerusform>nie udało się wyjąć %n usuniętych wizyt z ich wydarzeń cyklicznych na serwerze</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>zachowano 1 wizytę dodaną przez inny program</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>zachowano %n wizytę dodaną przez inny program</numerusform>
            <numerusform>zachowano %n wizyty dodane przez inny program</numerusform>
            <numerusform>zachowano %n wizyt dodanych przez inny program</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 wizyta usunięta przez inny program pozostaje usunięta</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n wizyta usunięta przez inny program pozostaje usunięta</numerusform>
            <numerusform>%n wizyty usunięte przez inny program pozostają usunięte</numerusform>
            <numerusform>%n wizyt usuniętych przez inny program pozostaje usuniętych</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuty</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundy</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 wydarzenie na serwerze jest zbyt duże, by je odczytać</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n wydarzenie na serwerze jest zbyt duże, by je odczytać</numerusform>
            <numerusform>%n wydarzenia na serwerze są zbyt duże, by je odczytać</numerusform>
            <numerusform>%n wydarzeń na serwerze jest zbyt dużych, by je odczytać</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Nie można wyświetlić przypomnień: usługa powiadomień pulpitu nie odpowiada (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 ma wizytę od %2 do %3 dnia %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Mimo to umówić tę wizytę?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>i 1 inna data.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>i %n inna data.</numerusform>
            <numerusform>i %n inne daty.</numerusform>
            <numerusform>i %n innych dat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Mimo to umówić te wizyty?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Dodaj wizytę</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Zmień wizytę</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Usuń wizytę</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Zmień nazwę terminarza</translation>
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
        <translation>Wyeksportowano %1 do „%2”.</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>Pominięto %1, których czas nie jest datą i godziną.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Nie można wyeksportować do „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Folder nie istnieje.
Sprawdź ścieżkę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Ten plik nie istnieje.
Utworzyć plik?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>nie udało się utworzyć pliku blokady</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>folder nie jest zapisywalny</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>plik nie jest otwarty</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>nie udało się najpierw zachować kopii pliku w „%1”: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; kopia pliku w poprzednim stanie jest zachowana w „%1”</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>wiersz 2: liczba wizyt nie jest liczbą</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>wiersz 2: plik kończy się przed liczbą wizyt</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>wiersz %1: plik kończy się po %2 z %3 wizyt</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>brak folderu tymczasowego: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>Nie można zapisać „%1”: brak folderu tymczasowego: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>Nie można zapisać „%1”: %2 (w folderze tymczasowym „%3”).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>Nie można zapisać „%1”: ustawień nie udało się zapisać w całości w folderze tymczasowym „%2”.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>Nie można zapisać „%1”: inny program go zmienił i teraz nie da się go odczytać (%2); nic nie zapisano.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>Nie można zapisać „%1”: inny program ciągle go zmienia; nic nie zapisano.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 wizyta</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n wizyta</numerusform>
            <numerusform>%n wizyty</numerusform>
            <numerusform>%n wizyt</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>pierwsza %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>ostatnia przed dzisiaj %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>następna %1 o %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>Jej czas nie jest datą: nie można jej pokazać w kalendarzu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Wizyta</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>import został przerwany</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>składniki są zagnieżdżone głębiej niż na %1 poziomach</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>to nie są dane iCalendar: %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>plik kończy się, zanim każde BEGIN ma swoje END</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>nie zawiera kalendarza (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Nie można zaimportować „%1”: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>składnik ma ponad %1 wierszy, więcej niż potrzebuje jakakolwiek wizyta</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>wiersz ma ponad %1 MB, więcej niż potrzebuje jakakolwiek wizyta</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>Zaimportowano „%1”: dodano %2, %3 już w terminarzu.</translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n odwołane</numerusform>
            <numerusform>%n odwołane</numerusform>
            <numerusform>%n odwołanych</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <translation>Pominięto: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Wydarzenia cykliczne wczytano do %1.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>Nie wczytano wszystkich terminów %1: powtarzają się zbyt często.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>Nie wczytano wszystkich terminów %1: stosowanie ich reguł trwa zbyt długo.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>Zapis „%1” został przerwany %2, więc plik może być niekompletny. Zachowano kopię pliku sprzed tego zapisu.

Przywrócić kopię w miejsce pliku?  „Nie” usuwa kopię.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Nie można przywrócić kopii „%1”: %2. Kopia pozostaje w „%3” i zostanie zaproponowana ponownie przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Tylko tę</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Wszystkie następne</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n wizyta</numerusform>
            <numerusform>%n wizyty</numerusform>
            <numerusform>%n wizyt</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, dzisiaj</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 wizyta</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n wizyta</numerusform>
            <numerusform>, %n wizyty</numerusform>
            <numerusform>, %n wizyt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthReport</name>
    <message>
        <source>%1 for %2</source>
        <comment>The report&apos;s heading: the schedule&apos;s name and the month</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Client Name: %1</source>
        <translation>Klient: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Notatka: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (cd.)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>nie udało się rozpocząć nowej strony</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>nie udało się zakończyć dokumentu</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>nie wybrano pliku wyjściowego</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>nie udało się uruchomić drukarki</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Nie można drukować do „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Nie można drukować na drukarce „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Nie można drukować: nie zainstalowano ani nie wybrano drukarki.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Co 2 tygodnie</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Co 4 tygodnie</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Co miesiąc</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>MXT Schedules (*.MXT)</source>
        <translation>Terminarze MXT (*.MXT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>Terminarz w oknie pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>Bieżący terminarz nie jest zapisany!  Porzucić plik?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>Folder „%1” nie odpowiada: terminarz nie jest jeszcze zapisany. „Zapisz jako” może go zapisać w innym folderze.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 zamknie się po jego zapisaniu.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>Folder „%1” terminarza nie odpowiada.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Nazwa terminarza: %1. Naciśnij Enter, aby zmienić.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Terminarz: %1 (kliknij, aby zmienić)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>Nie można otworzyć „%1”: plik nie odpowiedział w ciągu %2 sekund; jego folder może być w niedostępnej sieci.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Nie można jeszcze zapisać „%1”: wcześniejszy zapis wciąż czeka na odpowiedź folderu. „Zapisz jako” może zapisać terminarz w innym folderze.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Plik „%1” został zmieniony przez inny program po otwarciu.  Zastąpić go Twoim terminarzem?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Otwórz terminarz</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Zapisz terminarz</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Wpisz nową nazwę terminarza:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>Nie można zapisać „%1”: inny program ciągle go zmienia. Nic nie zapisano; Twoje zmiany nadal tu są.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Zapisano; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importowanie „%1”...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importuj wydarzenia</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Eksportuj terminarz</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>Nie można wyeksportować do „%1”: to plik otwartego terminarza, który eksport by zastąpił. Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>format nie jest ani iCalendar, ani CSV</translation>
    </message>
</context>
<context>
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Synchronizacja: %1 (%2 z %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Synchronizacja: %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>Pęk kluczy nie przyjął hasła: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>pęk kluczy odmówił hasła dla %1: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Hasło użytkownika %1 na %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>nie podano hasła dla %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>Nie można zapisać „%1”</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Zmień strefę czasową</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>&amp;Zapamiętaj na tę sesję</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>Hasło jest zachowane tylko do zamknięcia programu: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>Kalendarz %1 nie zawiera już %2 z %3 zsynchronizowanych z nim wizyt.

Usunąć je również z tego terminarza? Nie niczego nie zmienia, a następna synchronizacja zapyta ponownie.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 ma jeszcze %n taką wizytę po %2.  Zmienić ją również?</numerusform>
            <numerusform>%1 ma jeszcze %n takie wizyty po %2.  Zmienić je również?</numerusform>
            <numerusform>%1 ma jeszcze %n takich wizyt po %2.  Zmienić je również?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 ma jeszcze %n taką wizytę po %2.  Usunąć ją również?</numerusform>
            <numerusform>%1 ma jeszcze %n takie wizyty po %2.  Usunąć je również?</numerusform>
            <numerusform>%1 ma jeszcze %n takich wizyt po %2.  Usunąć je również?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>Nie można odczytać „%1”: to nie jest stan synchronizacji „%2”.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>Nie można usunąć „%1”.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Zapisywanie terminarza</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>synchronizacja została zatrzymana</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 wysłał odpowiedź, której nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 nie jest kalendarzem</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 odpowiedział kodem %2 zamiast listy</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>Odczyt: %1</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Odczyt wydarzeń</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Wysyłanie zmian</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>synchronizacja nie zakończyła się w ciągu %1 i została zatrzymana</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>kalendarz %1 nie zawiera już %2 z %3 zsynchronizowanych z nim wizyt, które zostałyby tu usunięte; niczego nie zmieniono. Aby je usunąć, zsynchronizuj w oknie i odpowiedz Tak</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>Synchronizacja nie powiodła się: %1. Nic nie zostało utracone; terminarz jest zapisany.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>Synchronizacja nie powiodła się: %1. Nic nie zostało utracone; terminarz nie jest zapisany.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Zsynchronizowano z %1 — dodano tutaj: %2, wysłano: %3, usunięto: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n wizyta zmieniona po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%n wizyty zmienione po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%n wizyt zmienionych po obu stronach, zachowano obie wersje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n wizyta zmieniona w międzyczasie na serwerze, pozostawiona do następnej synchronizacji</numerusform>
            <numerusform>%n wizyty zmienione w międzyczasie na serwerze, pozostawione do następnej synchronizacji</numerusform>
            <numerusform>%n wizyt zmienionych w międzyczasie na serwerze, pozostawionych do następnej synchronizacji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>nie udało się utworzyć pliku blokady</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>folder „%1” nie odpowiedział w ciągu %2 s</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 Niezapisane zmiany z tej kopii zachowano jako „%2”.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 został zamknięty bez zapisania zmian w „%2” wprowadzonych %3.  Przywrócić je?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>Folder „%1” nie odpowiedział w ciągu %2 s: niezapisane zmiany, które %3 tam przechował, nie są teraz proponowane.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 został zamknięty bez zapisania zmian w „%2” w pliku „%3” wprowadzonych %4.  Przywrócić je?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Są starsze niż plik, który zmieniono później, %1: Zapisz zapyta, zanim zastąpi plik.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Pokaż okno informacji o systemie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Kalendarz wizyt z całym miesiącem na jednym ekranie.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Nowa wizyta)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Wybierz wizytę</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Wybierz wizytę lub (Nowa wizyta), aby utworzyć nową</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Lista wizyt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Edytuj/dodaj wizytę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Usuń wizytę</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Usuń wizytę</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Czy na pewno usunąć tę wizytę?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Usuń wizyty</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>&amp;Lista wizyt:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Edytuj wizytę</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Pokazuje datę tej wizyty</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Edytuj godzinę tej wizyty</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Edytuj nazwę klienta</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Edytuj kwotę płatności</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Data wizyty:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>&amp;Godzina wizyty:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minuty wizyty</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Notatka:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Zatwierdź zmiany i zamknij</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Odrzuć zmiany i zamknij</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Nowy klient</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>Da&amp;ta...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Przenieś tę wizytę na inny dzień</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Umów tę wizytę również w późniejszych dniach</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Powtarzaj:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>Ostatni dzień, w którym wizyta się powtarza</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Podwójna rezerwacja</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Zmień wizyty</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Dodaj wizyty cykliczne</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>&amp;Klient:</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Znajdź wizyty</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Klient lub notatka</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Utwórz nowy terminarz</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nowy terminarz</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Otwórz terminarz</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Zapisz terminarz</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Drukuj terminarz</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Drukuj miesiąc</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>O programie Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Cofnij o miesiąc</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Przejdź o miesiąc dalej</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Pokazuje nazwę bieżącego terminarza</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Ustawienia wydruku...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>&amp;Znajdź wizyty...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 nie może zapisać swoich ustawień: położenie okna, ostatnio używany terminarz i typ pliku .mxt nie zostaną zachowane. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencje...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Dzisiaj</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 nie może zapisać preferencji: obowiązują do zamknięcia programu %1. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>Ustawienia s&amp;ynchronizacji...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>Po&amp;nów: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Niezapisane zmiany nie są kopiowane na wszelki wypadek: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: niezapisanych zmian nie udało się nigdzie przechować: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: niezapisane zmiany są przechowane w „%2”, bo folder stanu nie przyjął kopii; następne uruchomienie je zaproponuje.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Synchronizuj &amp;teraz</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Pierwsza oferowana godzina</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Ostatnia oferowana godzina</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>Pierwsza godzina w edytorze wizyt</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>Ostatnia godzina w edytorze wizyt</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Oferowane minuty</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Co %n minutę</numerusform>
            <numerusform>Co %n minuty</numerusform>
            <numerusform>Co %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>Minuty w edytorze wizyt</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Długość wizyty w minutach</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Nigdy</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minutę wcześniej</numerusform>
            <numerusform>%n minuty wcześniej</numerusform>
            <numerusform>%n minut wcześniej</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Ile czasu przed wizytą pojawia się przypomnienie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Zatwierdź zmiany i zamknij</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Odrzuć zmiany i zamknij</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minut, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Oferowane &amp;godziny od:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Oferowane godziny &amp;do:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>Oferowane &amp;minuty:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>Długość &amp;wizyty:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Przypomnij:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>Pierwsza oferowana godzina, %1, jest późniejsza niż ostatnia, %2. Wybierz pierwszą godzinę nie późniejszą niż ostatnia.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>Długość wizyty musi być całkowitą liczbą minut od %1 do %2.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Jak długo trwa każda wizyta – dla podwójnych rezerwacji, przypomnień i eksportu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>Ostrzegaj o podwójnych &amp;rezerwacjach</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Pytaj przed umówieniem wizyty w czasie innej wizyty</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Pytaj o &amp;kolejne wizyty klienta</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Gdy wizyta z serii zostaje zmieniona lub usunięta, pytaj, czy kolejne wizyty klienta o tej godzinie również zmienić lub usunąć</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Ustawienia synchronizacji</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Kalendarz:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>Adres serwera CalDAV lub jednego z jego kalendarzy. Pozostaw puste, aby przestać synchronizować ten terminarz.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Szukanie kalendarzy na %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Wybierz kalendarz, który ma być zgodny z tym terminarzem.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>Strefa tego komputera (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Strefa czasowa:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Ostatnia synchronizacja: %1</translation>
    </message>
</context>
</TS>
