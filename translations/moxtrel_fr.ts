<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
            <translation>%1 h</translation>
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
    </context>
    <context>
        <name>DBusReminderNotifier</name>
        <message>
            <source>Reminders cannot be shown: the desktop's notification service does not answer (%1).</source>
            <translation>Les rappels ne peuvent pas être affichés : le service de notifications du bureau ne répond pas (%1).</translation>
        </message>
    </context>
    <context>
        <name>ExportResult</name>
        <message>
            <source>Exported %1 to "%2".</source>
            <translation>%1 exporté(s) vers « %2 ».</translation>
        </message>
        <message>
            <source>Left out %1 whose time is not a date and time.</source>
            <translation>%1 omis : leur heure n'est pas une date et une heure.</translation>
        </message>
        <message>
            <source>Cannot export to "%1": %2.</source>
            <translation>Impossible d'exporter vers « %1 » : %2.</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <source>%1
The folder does not exist.
Check the path and try again.</source>
            <translation>%1
Le dossier n'existe pas.
Vérifiez le chemin et réessayez.</translation>
        </message>
        <message>
            <source>%1
This file does not exist.
Create the file?</source>
            <translation>%1
Ce fichier n'existe pas.
Créer le fichier ?</translation>
        </message>
    </context>
    <context>
        <name>Files</name>
        <message>
            <source>it is not a regular file</source>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>the file changed while it was being read</source>
            <translation>le fichier a changé pendant sa lecture</translation>
        </message>
        <message>
            <source>its lock file could not be made</source>
            <translation>son fichier de verrou n'a pas pu être créé</translation>
        </message>
        <message>
            <source>the file could not be written</source>
            <translation>le fichier n'a pas pu être écrit</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>le fichier est en lecture seule</translation>
        </message>
        <message>
            <source>the folder is not writable</source>
            <translation>le dossier n'est pas accessible en écriture</translation>
        </message>
        <message>
            <source>the file is not open</source>
            <translation>le fichier n'est pas ouvert</translation>
        </message>
        <message>
            <source>no copy of the file could be kept in "%1" first: %2</source>
            <translation>aucune copie du fichier n'a pu être conservée d'abord dans « %1 » : %2</translation>
        </message>
        <message>
            <source>; a copy of the file as it was is kept in "%1"</source>
            <translation>; une copie du fichier tel qu'il était est conservée dans « %1 »</translation>
        </message>
        <message>
            <source>line 2: the number of appointments is not a number</source>
            <translation>ligne 2 : le nombre de rendez-vous n'est pas un nombre</translation>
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
            <source>Cannot open "%1": %2.</source>
            <translation>Impossible d'ouvrir « %1 » : %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2.</source>
            <translation>Impossible d'enregistrer « %1 » : %2.</translation>
        </message>
        <message>
            <source>Cannot read "%1": %2.</source>
            <translation>Impossible de lire « %1 » : %2.</translation>
        </message>
        <message>
            <source>no temporary folder: %1</source>
            <translation>aucun dossier temporaire : %1</translation>
        </message>
        <message>
            <source>Cannot save "%1": no temporary folder: %2.</source>
            <translation>Impossible d'enregistrer « %1 » : aucun dossier temporaire : %2.</translation>
        </message>
        <message>
            <source>Cannot save "%1": %2 (in the temporary folder "%3").</source>
            <translation>Impossible d'enregistrer « %1 » : %2 (dans le dossier temporaire « %3 »).</translation>
        </message>
        <message>
            <source>Cannot save "%1": the settings could not be written in full in the temporary folder "%2".</source>
            <translation>Impossible d'enregistrer « %1 » : les paramètres n'ont pas pu être écrits en entier dans le dossier temporaire « %2 ».</translation>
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
            <translation>dernier avant aujourd'hui le %1</translation>
        </message>
        <message>
            <source>next %1 at %2</source>
            <comment>the next appointment found: its date and time</comment>
            <translation>prochain le %1 à %2</translation>
        </message>
        <message>
            <source>Its time is not a date: it cannot be shown in the calendar</source>
            <translation>Son heure n'est pas une date : il ne peut pas être affiché dans le calendrier</translation>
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
            <extracomment>The appointment's note, a noun: free text such as a payment note</extracomment>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>ICalendarImport</name>
        <message>
            <source>the import was stopped</source>
            <translation>l'importation a été interrompue</translation>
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
            <source>Cannot import "%1": %2.</source>
            <translation>Impossible d'importer « %1 » : %2.</translation>
        </message>
    </context>
    <context>
        <name>ImportResult</name>
        <message>
            <source>Imported "%1": %2 added, %3 already in the schedule.</source>
            <translation>« %1 » importé : %2 ajouté(s), %3 déjà dans l'agenda.</translation>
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
            <translation>Les événements récurrents ont été lus jusqu'au %1.</translation>
        </message>
        <message>
            <source>Not every time of %1 was read: they repeat too often.</source>
            <translation>Toutes les occurrences de %1 n'ont pas été lues : elles se répètent trop souvent.</translation>
        </message>
        <message>
            <source>Not every time of %1 was read: following their rules takes too long.</source>
            <translation>Toutes les occurrences de %1 n'ont pas été lues : suivre leurs règles prend trop de temps.</translation>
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
            <translation>, aujourd'hui</translation>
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
            <comment>The report's heading: the schedule's name and the month</comment>
            <translation>%1 pour %2</translation>
        </message>
        <message>
            <source>Client Name: %1</source>
            <translation>Nom du client : %1</translation>
        </message>
        <message>
            <source>Note: %1</source>
            <comment>The appointment's note: free text such as a payment note</comment>
            <translation>Note : %1</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Page %1</translation>
        </message>
    </context>
    <context>
        <name>Printer</name>
        <message>
            <source>a new page could not be started</source>
            <translation>une nouvelle page n'a pas pu être commencée</translation>
        </message>
        <message>
            <source>the document could not be finished</source>
            <translation>le document n'a pas pu être terminé</translation>
        </message>
        <message>
            <source>no output file is chosen</source>
            <translation>aucun fichier de sortie n'est choisi</translation>
        </message>
        <message>
            <source>the printer could not be started</source>
            <translation>l'imprimante n'a pas pu être démarrée</translation>
        </message>
        <message>
            <source>Cannot print to "%1": %2.</source>
            <translation>Impossible d'imprimer vers « %1 » : %2.</translation>
        </message>
        <message>
            <source>Cannot print on the printer "%1": %2.</source>
            <translation>Impossible d'imprimer sur l'imprimante « %1 » : %2.</translation>
        </message>
        <message>
            <source>Cannot print: no printer is installed or chosen.</source>
            <translation>Impossible d'imprimer : aucune imprimante n'est installée ou choisie.</translation>
        </message>
    </context>
    <context>
        <name>ScheduleExport</name>
        <message>
            <source>the format is neither iCalendar nor CSV</source>
            <translation>le format n'est ni iCalendar ni CSV</translation>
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
            <translation>Un agenda de rendez-vous qui montre le mois d'un coup d'œil.</translation>
        </message>
        <message>
            <source>System information is unavailable at this time</source>
            <translation>Les informations système ne sont pas disponibles pour le moment</translation>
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
</TS>
