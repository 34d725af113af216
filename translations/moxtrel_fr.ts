<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 est adressé en http non chiffré, ce qui n&apos;est permis qu&apos;à un serveur sur cet ordinateur ; utilisez https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>« %1 » n&apos;est pas une adresse https</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 a refusé le nom d&apos;utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 a répondu %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>le certificat de %1 n&apos;est pas approuvé : %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>impossible de joindre %1 : pas de réponse en %2 secondes</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>impossible d&apos;établir une connexion sécurisée avec %1 : %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 redirige plus de %2 fois</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 n&apos;est pas sur %2, le serveur indiqué ; rien n&apos;y est envoyé</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 a envoyé une réponse de plus de %2 Mo, qui n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 n&apos;a pas terminé sa réponse en %2 secondes</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 s&apos;est arrêté au milieu de sa réponse : rien n&apos;est venu pendant %2 secondes</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 redirige vers %2, qui n&apos;est pas le serveur indiqué ; rien n&apos;y est envoyé. Donnez cette adresse si c&apos;est la bonne</translation>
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
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 a envoyé une réponse illisible : %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 ne propose aucun calendrier CalDAV à %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 n&apos;indique aucun dossier de calendriers pour l&apos;utilisateur</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 n&apos;a aucun calendrier pour les événements</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 n&apos;indique des calendriers que sur un autre serveur, comme %2 ; donnez cette adresse si c&apos;est la bonne</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 rendez-vous</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n rendez-vous</numerusform>
            <numerusform>%n rendez-vous</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 événement récurrent</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n événement récurrent</numerusform>
            <numerusform>%n événements récurrents</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 tâche, entrée de journal ou plage libre/occupée</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n tâche, entrée de journal ou plage libre/occupée</numerusform>
            <numerusform>%n tâches, entrées de journal ou plages libres/occupées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 événement sans heure de début</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n événement sans heure de début</numerusform>
            <numerusform>%n événements sans heure de début</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>1 événement du serveur n&apos;a pas pu être lu</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n événement du serveur n&apos;a pas pu être lu</numerusform>
            <numerusform>%n événements du serveur n&apos;ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>1 rendez-vous supprimé n&apos;a pas pu être retiré de son événement récurrent sur le serveur</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n rendez-vous supprimé n&apos;a pas pu être retiré de son événement récurrent sur le serveur</numerusform>
            <numerusform>%n rendez-vous supprimés n&apos;ont pas pu être retirés de leur événement récurrent sur le serveur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>1 rendez-vous ajouté par un autre programme a été conservé</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n rendez-vous ajouté par un autre programme a été conservé</numerusform>
            <numerusform>%n rendez-vous ajoutés par un autre programme ont été conservés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 rendez-vous supprimé par un autre programme reste supprimé</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n rendez-vous supprimé par un autre programme reste supprimé</numerusform>
            <numerusform>%n rendez-vous supprimés par un autre programme restent supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 événement du serveur est trop gros pour être lu</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n événement du serveur est trop gros pour être lu</numerusform>
            <numerusform>%n événements du serveur sont trop gros pour être lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Les rappels ne peuvent pas être affichés : le service de notifications du bureau ne répond pas (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 a rendez-vous de %2 à %3 le %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Réserver quand même ce rendez-vous ?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>et 1 autre date.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>et %n autre date.</numerusform>
            <numerusform>et %n autres dates.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Réserver quand même ces rendez-vous ?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Ajouter un rendez-vous</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Modifier le rendez-vous</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Supprimer le rendez-vous</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Renommer l&apos;agenda</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Importation</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 exporté(s) vers « %2 ».</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>%1 omis : leur heure n&apos;est pas une date et une heure.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;exporter vers « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Le dossier n&apos;existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Ce fichier n&apos;existe pas.
Créer le fichier ?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>son fichier de verrou n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>aucune copie du fichier n&apos;a pu être conservée d&apos;abord dans « %1 » : %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; une copie du fichier tel qu&apos;il était est conservée dans « %1 »</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>ligne 2 : le nombre de rendez-vous n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>ligne 2 : le fichier se termine avant le nombre de rendez-vous</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>ligne %1 : le fichier se termine après %2 rendez-vous sur %3</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>aucun dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : aucun dossier temporaire : %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2 (dans le dossier temporaire « %3 »).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : les paramètres n&apos;ont pas pu être écrits en entier dans le dossier temporaire « %2 ».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : un autre programme l&apos;a modifié et il ne peut plus être lu (%2) ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : un autre programme ne cesse de le modifier ; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 rendez-vous</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n rendez-vous</numerusform>
            <numerusform>%n rendez-vous</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>premier le %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>dernier avant aujourd&apos;hui le %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>prochain le %1 à %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>Son heure n&apos;est pas une date : il ne peut pas être affiché dans le calendrier</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Rendez-vous</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>l&apos;importation a été interrompue</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>des composants sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>ce ne sont pas des données iCalendar : %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>le fichier se termine avant que chaque BEGIN ait son END</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>il ne contient aucun calendrier (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;importer « %1 » : %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>un composant a plus de %1 lignes, plus que tout rendez-vous n&apos;en demande</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>la ligne dépasse %1 Mo, plus que tout rendez-vous n&apos;en demande</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>« %1 » importé : %2 ajouté(s), %3 déjà dans l&apos;agenda.</translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n annulé</numerusform>
            <numerusform>%n annulés</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <translation>Ignoré(s) : %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Les événements récurrents ont été lus jusqu&apos;au %1.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>Toutes les occurrences de %1 n&apos;ont pas été lues : elles se répètent trop souvent.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>Toutes les occurrences de %1 n&apos;ont pas été lues : suivre leurs règles prend trop de temps.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>L&apos;enregistrement de « %1 » a été interrompu le %2 : le fichier est peut-être incomplet. Une copie du fichier tel qu&apos;il était avant cet enregistrement est conservée.

Remettre la copie à la place du fichier ?  Non supprime la copie.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Impossible de remettre la copie de « %1 » : %2. La copie reste dans « %3 » et sera proposée à nouveau au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Celui-ci</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Tous les suivants</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n rendez-vous</numerusform>
            <numerusform>%n rendez-vous</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, aujourd&apos;hui</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 rendez-vous</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n rendez-vous</numerusform>
            <numerusform>, %n rendez-vous</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthReport</name>
    <message>
        <source>%1 for %2</source>
        <comment>The report&apos;s heading: the schedule&apos;s name and the month</comment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Client Name: %1</source>
        <translation>Nom du client : %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (suite)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>le document n&apos;a pas pu être terminé</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>aucun fichier de sortie n&apos;est choisi</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;imprimer vers « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Impossible d&apos;imprimer : aucune imprimante n&apos;est installée ou choisie.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Toutes les 4 semaines</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Tous les mois</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>MXT Schedules (*.MXT)</source>
        <translation>Agendas MXT (*.MXT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>L&apos;agenda dans la fenêtre reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>Votre agenda actuel n&apos;est pas enregistré !  Abandonner le fichier ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>Le dossier « %1 » ne répond pas : l&apos;agenda n&apos;est pas encore enregistré. « Enregistrer sous » peut l&apos;enregistrer dans un autre dossier.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 se fermera une fois l&apos;agenda enregistré.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>Le dossier « %1 » de l&apos;agenda ne répond pas.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Nom de l&apos;agenda : %1. Appuyez sur Entrée pour le renommer.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Agenda : %1 (cliquer pour modifier)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : le fichier n&apos;a pas répondu en %2 secondes ; son dossier est peut-être sur un réseau inaccessible.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Impossible d&apos;enregistrer « %1 » pour l&apos;instant : un enregistrement précédent attend encore la réponse de son dossier. « Enregistrer sous » peut enregistrer l&apos;agenda dans un autre dossier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Le fichier « %1 » a été modifié par un autre programme après son ouverture.  Le remplacer par votre agenda ?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Ouvrir un agenda</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Enregistrer l&apos;agenda</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Saisissez un nouveau nom pour cet agenda :</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : un autre programme ne cesse de le modifier. Rien n&apos;a été écrit ; vos modifications sont toujours là.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Enregistré ; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importation de « %1 »...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Exporter l&apos;agenda</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>Impossible d&apos;exporter vers « %1 » : c&apos;est le fichier de l&apos;agenda ouvert, que l&apos;exportation remplacerait. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>le format n&apos;est ni iCalendar ni CSV</translation>
    </message>
</context>
<context>
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Synchronisation : %1 (%2 sur %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Synchronisation : %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>Le trousseau n&apos;a pas accepté le mot de passe : %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>le trousseau a refusé le mot de passe de %1 : %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>aucun mot de passe n&apos;a été donné pour %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>Impossible d&apos;enregistrer « %1 »</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Changer de fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>Se &amp;souvenir pendant cette session</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>Le mot de passe n&apos;est gardé que jusqu&apos;à la fermeture : %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>Le calendrier %1 ne contient plus %2 des %3 rendez-vous synchronisés avec lui.

Les supprimer aussi de ce planning ? Non ne change rien, et la prochaine synchronisation redemandera.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 a encore %n rendez-vous comme celui-ci après le %2.  Le modifier aussi ?</numerusform>
            <numerusform>%1 a encore %n rendez-vous comme celui-ci après le %2.  Les modifier aussi ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 a encore %n rendez-vous comme celui-ci après le %2.  Le supprimer aussi ?</numerusform>
            <numerusform>%1 a encore %n rendez-vous comme celui-ci après le %2.  Les supprimer aussi ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>Impossible de lire « %1 » : ce n&apos;est pas l&apos;état de synchronisation de « %2 ».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Enregistrement de l&apos;agenda</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>la synchronisation a été arrêtée</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 a envoyé une réponse illisible : %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 n&apos;est pas un calendrier</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 a répondu %2 là où une liste était attendue</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Lecture des événements</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Envoi des modifications</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>la synchronisation ne s&apos;est pas terminée en %1 et a été arrêtée</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>le calendrier %1 ne contient plus %2 des %3 rendez-vous synchronisés avec lui, qui seraient tous supprimés ici ; rien n&apos;a été modifié. Pour les supprimer, synchronisez dans la fenêtre et répondez Oui</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>Échec de la synchronisation : %1. Rien n&apos;a été perdu ; l&apos;agenda est enregistré.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>Échec de la synchronisation : %1. Rien n&apos;a été perdu ; l&apos;agenda n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Synchronisé avec %1 — ajoutés ici : %2, envoyés : %3, supprimés : %4</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n rendez-vous modifié des deux côtés, les deux versions sont conservées</numerusform>
            <numerusform>%n rendez-vous modifiés des deux côtés, les deux versions sont conservées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n rendez-vous modifié entre-temps sur le serveur, laissé pour la prochaine synchronisation</numerusform>
            <numerusform>%n rendez-vous modifiés entre-temps sur le serveur, laissés pour la prochaine synchronisation</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>son fichier de verrou n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>le dossier « %1 » n&apos;a pas répondu en %2 secondes</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 Les modifications non enregistrées qu&apos;il contient sont conservées sous « %2 ».</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 a été fermé sans enregistrer les modifications de « %2 » faites le %3.  Les restaurer ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>Le dossier « %1 » n&apos;a pas répondu en %2 secondes : les modifications non enregistrées que %3 y a conservées ne sont pas proposées pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 a été fermé sans enregistrer les modifications de « %2 » dans « %3 » faites le %4.  Les restaurer ?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Elles sont plus anciennes que le fichier, modifié depuis, le %1 : Enregistrer demande avant de remplacer le fichier.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Afficher la fenêtre des informations système</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Un agenda de rendez-vous qui montre le mois d&apos;un coup d&apos;œil.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Nouveau rendez-vous)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Choisir un rendez-vous</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Choisissez un rendez-vous, ou (Nouveau rendez-vous) pour en créer un</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Liste des rendez-vous</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Modifier/ajouter un rendez-vous</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Supprimer le rendez-vous</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Supprimer le rendez-vous</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Voulez-vous vraiment supprimer ce rendez-vous ?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Supprimer des rendez-vous</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>&amp;Liste des rendez-vous :</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Modifier le rendez-vous</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Affiche la date de ce rendez-vous</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Modifier l&apos;heure de ce rendez-vous</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Modifier le nom du client</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Modifier le montant du paiement</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Date du rendez-vous :</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>&amp;Heure du rendez-vous :</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minutes du rendez-vous</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Accepter les modifications et fermer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Rejeter les modifications et fermer</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Date...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Déplacer ce rendez-vous à une autre date</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Réserver aussi ce rendez-vous à des dates ultérieures</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Répéter :</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>La dernière date à laquelle le rendez-vous se répète</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Jusqu&apos;au :</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Double réservation</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Modifier des rendez-vous</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Ajouter des rendez-vous récurrents</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Nom du &amp;client :</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Rechercher des rendez-vous</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Nom du client ou note</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Créer un nouvel agenda</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nouvel agenda</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Ouvrir un agenda</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Enregistrer l&apos;agenda</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Imprimer l&apos;agenda</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Imprimer le mois</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>À propos de Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Reculer d&apos;un mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Avancer d&apos;un mois</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Affiche le nom de l&apos;agenda actuel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>&amp;Rechercher des rendez-vous...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 ne peut pas enregistrer ses paramètres : la position de la fenêtre, le dernier agenda utilisé et le type de fichier .mxt ne sont pas conservés. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 ne peut pas enregistrer ses préférences : elles valent jusqu&apos;à la fermeture de %1. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>Paramètres de s&amp;ynchronisation...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>Ré&amp;tablir : %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Les modifications non enregistrées ne sont pas copiées par sécurité : %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1 : les modifications non enregistrées n&apos;ont pu être conservées nulle part : %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1 : les modifications non enregistrées sont conservées dans « %2 », le dossier d&apos;état n&apos;ayant accepté aucune copie ; le prochain démarrage les proposera.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Première heure proposée</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Dernière heure proposée</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>La première heure que l&apos;éditeur de rendez-vous propose</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>La dernière heure que l&apos;éditeur de rendez-vous propose</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Minutes proposées</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Toutes les %n minutes</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>Les minutes que l&apos;éditeur de rendez-vous propose</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Durée d&apos;un rendez-vous en minutes</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Jamais</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Combien de temps avant un rendez-vous son rappel arrive</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Accepter les modifications et fermer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Rejeter les modifications et fermer</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minutes, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Heures proposées &amp;de :</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Heures proposées &amp;à :</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>&amp;Minutes proposées :</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>Durée d&apos;un &amp;rendez-vous :</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>Me ra&amp;ppeler :</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>La première heure proposée, %1, vient après la dernière, %2. Choisissez une première heure qui ne soit pas après la dernière.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>La durée d&apos;un rendez-vous doit être un nombre entier de minutes de %1 à %2.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>La durée de chaque rendez-vous, pour les doubles réservations, les rappels et l&apos;exportation</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>A&amp;vertir des doubles réservations</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Demander avant de réserver un rendez-vous par-dessus un autre</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Demander pour les rendez-vous &amp;suivants du client</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Quand un rendez-vous d&apos;une série est modifié ou supprimé, demander si les rendez-vous suivants du client à cette heure le sont aussi</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Paramètres de synchronisation</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Calendrier :</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>L&apos;adresse d&apos;un serveur CalDAV, ou d&apos;un de ses calendriers. Laissez-la vide pour ne plus synchroniser cet agenda.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Recherche des calendriers sur %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Choisissez le calendrier à synchroniser avec cet agenda.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>Celui de cet ordinateur (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Fuseau horaire :</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Dernière synchronisation : %1</translation>
    </message>
</context>
</TS>
