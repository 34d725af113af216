<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>«%1» non è un indirizzo di server</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 è indirizzato con http semplice, consentito solo a un server su questo computer; usare https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>«%1» non è un indirizzo https</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 ha rifiutato il nome utente o la password</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 ha risposto %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>il certificato di %1 non è attendibile: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>impossibile raggiungere %1: nessuna risposta entro %2 secondi</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>impossibile stabilire una connessione sicura con %1: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>impossibile raggiungere %1: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 reindirizza più di %2 volte</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 non è su %2, il server indicato; lì non viene inviato nulla</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 ha inviato una risposta di oltre %2 MB, che non è stata letta</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 non ha completato la risposta entro %2 secondi</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 si è fermato a metà della risposta: non è arrivato nulla per %2 secondi</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 reindirizza a %2, che non è il server indicato; lì non viene inviato nulla. Indicate quell&apos;indirizzo se è quello giusto</translation>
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
        <translation>%1 ha inviato una risposta illeggibile: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 non offre calendari CalDAV in %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 non indica alcuna cartella di calendari per l&apos;utente</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 non ha alcun calendario per gli eventi</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 indica calendari solo su un altro server, come %2; indicate quell&apos;indirizzo se è quello giusto</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 appuntamento</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n appuntamento</numerusform>
            <numerusform>%n appuntamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 evento ricorrente</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n evento ricorrente</numerusform>
            <numerusform>%n eventi ricorrenti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 attività, voce di diario o fascia libero/occupato</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n attività, voce di diario o fascia libero/occupato</numerusform>
            <numerusform>%n attività, voci di diario o fasce libero/occupato</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 evento senza ora di inizio</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n evento senza ora di inizio</numerusform>
            <numerusform>%n eventi senza ora di inizio</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>non è stato possibile leggere 1 evento sul server</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>non è stato possibile leggere %n evento sul server</numerusform>
            <numerusform>non è stato possibile leggere %n eventi sul server</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>non è stato possibile togliere 1 appuntamento eliminato dal suo evento ricorrente sul server</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>non è stato possibile togliere %n appuntamento eliminato dal suo evento ricorrente sul server</numerusform>
            <numerusform>non è stato possibile togliere %n appuntamenti eliminati dai loro eventi ricorrenti sul server</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>1 appuntamento aggiunto da un altro programma è stato mantenuto</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n appuntamento aggiunto da un altro programma è stato mantenuto</numerusform>
            <numerusform>%n appuntamenti aggiunti da un altro programma sono stati mantenuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 appuntamento rimosso da un altro programma resta rimosso</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n appuntamento rimosso da un altro programma resta rimosso</numerusform>
            <numerusform>%n appuntamenti rimossi da un altro programma restano rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 evento sul server è troppo grande per essere letto</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n evento sul server è troppo grande per essere letto</numerusform>
            <numerusform>%n eventi sul server sono troppo grandi per essere letti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Impossibile mostrare i promemoria: il servizio di notifica del desktop non risponde (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 è prenotato dalle %2 alle %3 il %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Prenotare comunque questo appuntamento?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>e 1 altra data.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>e %n altra data.</numerusform>
            <numerusform>e altre %n date.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Prenotare comunque questi appuntamenti?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Aggiungi appuntamento</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Modifica appuntamento</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Elimina appuntamento</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Rinomina agenda</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Importazione</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>Esportati %1 in «%2».</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>Tralasciati %1 il cui orario non è una data e un&apos;ora.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Impossibile esportare in «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
La cartella non esiste.
Controlla il percorso e riprova.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Questo file non esiste.
Creare il file?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>non è stato possibile creare il suo file di blocco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>la cartella non è scrivibile</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>il file non è aperto</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>non è stato possibile conservare prima una copia del file in «%1»: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; una copia del file com&apos;era è conservata in «%1»</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>riga 2: il numero di appuntamenti non è un numero</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>riga 2: il file finisce prima del numero di appuntamenti</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>riga %1: il file finisce dopo %2 di %3 appuntamenti</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>nessuna cartella temporanea: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>Impossibile salvare «%1»: nessuna cartella temporanea: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>Impossibile salvare «%1»: %2 (nella cartella temporanea «%3»).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>Impossibile salvare «%1»: le impostazioni non sono state scritte per intero nella cartella temporanea «%2».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>Impossibile salvare «%1»: un altro programma l&apos;ha modificato e ora non si può leggere (%2); non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>Impossibile salvare «%1»: un altro programma continua a modificarlo; non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 appuntamento</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n appuntamento</numerusform>
            <numerusform>%n appuntamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>primo il %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>ultimo prima di oggi il %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>prossimo il %1 alle %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>Il suo orario non è una data: non può essere mostrato nel calendario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Appuntamento</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>l&apos;importazione è stata interrotta</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>i componenti sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>questi non sono dati iCalendar: %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>il file finisce prima che ogni BEGIN abbia il suo END</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>non contiene alcun calendario (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Impossibile importare «%1»: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>un componente ha più di %1 righe, più di quante ne serva a qualsiasi appuntamento</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>la riga supera %1 MB, più di quanto serva a qualsiasi appuntamento</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>Importato «%1»: %2 aggiunti, %3 già nell&apos;agenda.</translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n annullato</numerusform>
            <numerusform>%n annullati</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <translation>Saltati: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Gli eventi ricorrenti sono stati letti fino al %1.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>Non tutte le occorrenze di %1 sono state lette: si ripetono troppo spesso.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>Non tutte le occorrenze di %1 sono state lette: seguire le loro regole richiede troppo tempo.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>Il salvataggio di «%1» è stato interrotto il %2, quindi il file potrebbe essere incompleto. È conservata una copia del file com&apos;era prima di quel salvataggio.

Rimettere la copia al posto del file?  No elimina la copia.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Impossibile rimettere la copia di «%1»: %2. La copia resta in «%3» e sarà proposta di nuovo al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Solo questo</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Tutti i successivi</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n appuntamento</numerusform>
            <numerusform>%n appuntamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, oggi</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 appuntamento</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n appuntamento</numerusform>
            <numerusform>, %n appuntamenti</numerusform>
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
        <translation>Nome del cliente: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (continua)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>non è stato possibile iniziare una nuova pagina</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>non è stato possibile completare il documento</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>nessun file di output scelto</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>non è stato possibile avviare la stampante</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Impossibile stampare su «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Impossibile stampare sulla stampante «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Impossibile stampare: nessuna stampante installata o scelta.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Ogni 4 settimane</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>MXT Schedules (*.MXT)</source>
        <translation>Agende MXT (*.MXT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>L&apos;agenda nella finestra resta com&apos;era.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>L&apos;agenda attuale non è stata salvata!  Abbandonare il file?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>La cartella «%1» non risponde: l&apos;agenda non è ancora salvata. «Salva come» può salvarla in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 si chiuderà appena sarà salvata.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>La cartella «%1» dell&apos;agenda non risponde.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Nome dell&apos;agenda: %1. Premi Invio per rinominarla.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Agenda: %1 (clic per cambiare)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>Impossibile aprire «%1»: il file non ha risposto entro %2 secondi; la sua cartella potrebbe essere su una rete irraggiungibile.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Impossibile salvare «%1» per ora: un salvataggio precedente attende ancora la risposta della sua cartella. «Salva come» può salvare l&apos;agenda in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Il file «%1» è stato modificato da un altro programma dopo l&apos;apertura.  Sostituirlo con la tua agenda?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Apri agenda</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Salva agenda</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Inserisci un nuovo nome per questa agenda:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>Impossibile salvare «%1»: un altro programma continua a modificarlo. Non è stato scritto nulla; le modifiche sono ancora qui.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Salvato; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importazione di «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importa eventi</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Esporta agenda</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>Impossibile esportare in «%1»: è il file dell&apos;agenda aperta, che l&apos;esportazione sostituirebbe. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>il formato non è né iCalendar né CSV</translation>
    </message>
</context>
<context>
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Sincronizzazione: %1 (%2 di %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Sincronizzazione: %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>Il portachiavi non ha accettato la password: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>il portachiavi ha negato la password di %1: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Password di %1 su %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>non è stata data alcuna password per %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>Impossibile salvare «%1»</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Cambia fuso orario</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>&amp;Ricorda per questa sessione</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>La password è conservata solo fino alla chiusura: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>Il calendario %1 non contiene più %2 dei %3 appuntamenti sincronizzati con esso.

Rimuoverli anche da questa agenda? No non cambia nulla, e la prossima sincronizzazione chiederà di nuovo.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 ha ancora %n appuntamento come questo dopo il %2.  Modificare anche questo?</numerusform>
            <numerusform>%1 ha altri %n appuntamenti come questo dopo il %2.  Modificare anche questi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 ha ancora %n appuntamento come questo dopo il %2.  Eliminare anche questo?</numerusform>
            <numerusform>%1 ha altri %n appuntamenti come questo dopo il %2.  Eliminare anche questi?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>Impossibile leggere «%1»: non è lo stato di sincronizzazione di «%2».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere «%1».</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Salvataggio dell&apos;agenda</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>la sincronizzazione è stata interrotta</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 ha inviato una risposta illeggibile: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 non è un calendario</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 ha risposto %2 dove era attesa una lista</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Lettura degli eventi</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Invio delle modifiche</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>la sincronizzazione non è terminata entro %1 ed è stata interrotta</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>il calendario %1 non contiene più %2 dei %3 appuntamenti sincronizzati con esso, che verrebbero tutti rimossi qui; non è stato cambiato nulla. Per rimuoverli, sincronizzate nella finestra e rispondete Sì</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>Sincronizzazione non riuscita: %1. Non è andato perso nulla; l&apos;agenda è salvata.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>Sincronizzazione non riuscita: %1. Non è andato perso nulla; l&apos;agenda non è salvata.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Sincronizzato con %1 — aggiunti qui: %2, inviati: %3, rimossi: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n appuntamento modificato da entrambe le parti, conservate entrambe le versioni</numerusform>
            <numerusform>%n appuntamenti modificati da entrambe le parti, conservate entrambe le versioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n appuntamento modificato nel frattempo sul server, lasciato per la prossima sincronizzazione</numerusform>
            <numerusform>%n appuntamenti modificati nel frattempo sul server, lasciati per la prossima sincronizzazione</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare «%1»: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>non è stato possibile creare il suo file di blocco</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>la cartella «%1» non ha risposto entro %2 secondi</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 Le modifiche non salvate che contiene sono conservate come «%2».</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 è stato chiuso senza salvare le modifiche a «%2» fatte il %3.  Ripristinarle?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>La cartella «%1» non ha risposto entro %2 secondi: le modifiche non salvate che %3 vi ha conservato non vengono proposte ora.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 è stato chiuso senza salvare le modifiche a «%2» in «%3» fatte il %4.  Ripristinarle?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Sono più vecchie del file, che è stato modificato dopo, il %1: Salva chiede prima di sostituire il file.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Mostra la finestra delle informazioni di sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Un&apos;agenda degli appuntamenti con il mese a colpo d&apos;occhio.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Nuovo appuntamento)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Scegli appuntamento</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Seleziona un appuntamento, o (Nuovo appuntamento) per crearne uno</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Elenco appuntamenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Modifica/aggiungi appuntamento</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Elimina appuntamento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Elimina appuntamento</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Eliminare davvero questo appuntamento?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Elimina appuntamenti</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>E&amp;lenco appuntamenti:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Modifica appuntamento</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Mostra la data di questo appuntamento</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Modifica l&apos;ora di questo appuntamento</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Modifica il nome del cliente</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Modifica l&apos;importo del pagamento</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Data dell&apos;appuntamento:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>Ora dell&apos;a&amp;ppuntamento:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minuti dell&apos;appuntamento</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Accetta le modifiche e chiudi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Annulla le modifiche e chiudi</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Data...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Sposta questo appuntamento a un&apos;altra data</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Prenota questo appuntamento anche in date successive</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Ripeti:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>L&apos;ultima data in cui l&apos;appuntamento si ripete</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Fino al:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Doppia prenotazione</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Modifica appuntamenti</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Aggiungi appuntamenti ricorrenti</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Nome del &amp;cliente:</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Trova appuntamenti</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Nome del cliente o nota</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Crea una nuova agenda</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nuova agenda</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Apri agenda</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Salva agenda</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Stampa agenda</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Stampa mese</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>Informazioni su Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Indietro di un mese</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Avanti di un mese</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Mostra il nome dell&apos;agenda attuale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Impostazioni &amp;di stampa...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>&amp;Trova appuntamenti...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 non può salvare le sue impostazioni: la posizione della finestra, l&apos;ultima agenda usata e il tipo di file .mxt non vengono conservati. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 non può salvare le sue preferenze: valgono fino alla chiusura di %1. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>Impostazioni di sincroni&amp;zzazione...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Le modifiche non salvate non vengono copiate per sicurezza: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: le modifiche non salvate non è stato possibile conservarle da nessuna parte: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: le modifiche non salvate sono conservate in «%2», perché la cartella di stato non ha accettato alcuna copia; il prossimo avvio le riproporrà.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincronizza &amp;ora</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Prima ora proposta</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Ultima ora proposta</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>La prima ora che l&apos;editor degli appuntamenti propone</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>L&apos;ultima ora che l&apos;editor degli appuntamenti propone</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Minuti proposti</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Ogni %n minuto</numerusform>
            <numerusform>Ogni %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>I minuti che l&apos;editor degli appuntamenti propone</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Durata dell&apos;appuntamento in minuti</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Mai</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto prima</numerusform>
            <numerusform>%n minuti prima</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Quanto tempo prima di un appuntamento arriva il promemoria</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Accetta le modifiche e chiudi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Annulla le modifiche e chiudi</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minuti, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Ore proposte &amp;dalle:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Ore proposte a&amp;lle:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>&amp;Minuti proposti:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>D&amp;urata dell&apos;appuntamento:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Ricordami:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>La prima ora proposta, %1, viene dopo l&apos;ultima, %2. Scegli una prima ora non successiva all&apos;ultima.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>La durata dell&apos;appuntamento deve essere un numero intero di minuti da %1 a %2.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Quanto dura ogni appuntamento, per doppie prenotazioni, promemoria ed esportazione</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>A&amp;vvisa delle doppie prenotazioni</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Chiedi prima di prenotare un appuntamento sopra un altro</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Chiedi degli appuntamenti &amp;successivi del cliente</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Quando un appuntamento di una serie cambia o viene eliminato, chiedi se anche gli appuntamenti successivi del cliente a quell&apos;ora cambiano o vengono eliminati</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Impostazioni di sincronizzazione</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Calendario:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>L&apos;indirizzo di un server CalDAV o di uno dei suoi calendari. Lasciarlo vuoto per non sincronizzare più questa agenda.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Ricerca dei calendari su %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Scegliere il calendario da sincronizzare con questa agenda.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>Quello di questo computer (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Fuso orario:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Ultima sincronizzazione: %1</translation>
    </message>
</context>
</TS>
