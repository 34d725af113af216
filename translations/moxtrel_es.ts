<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>«%1» no es una dirección de servidor</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 se direcciona con http sin cifrar, lo que solo se permite a un servidor en este equipo; use https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>«%1» no es una dirección https</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 rechazó el nombre de usuario o la contraseña</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 respondió %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>el certificado de %1 no es de confianza: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>no se puede conectar con %1: sin respuesta en %2 segundos</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>no se puede establecer una conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>no se puede conectar con %1: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 redirige más de %2 veces</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 no está en %2, el servidor indicado; no se envía nada allí</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 envió una respuesta de más de %2 MB, que no se leyó</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 no terminó su respuesta en %2 segundos</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 se detuvo a mitad de su respuesta: no llegó nada durante %2 segundos</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 redirige a %2, que no es el servidor indicado; no se envía nada allí. Indique esa dirección si es la correcta</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>%1 %2</source>
        <comment>A month&apos;s title: %1 is the month&apos;s name, %2 the year, as in &quot;August 2001&quot;</comment>
        <translation>%1 de %2</translation>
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
        <translation>%1 envió una respuesta que no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 no ofrece calendarios CalDAV en %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 no indica ninguna carpeta de calendarios para el usuario</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 no tiene ningún calendario para eventos</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 solo indica calendarios en otro servidor, como %2; indique esa dirección si es la correcta</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 cita</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n cita</numerusform>
            <numerusform>%n citas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 evento periódico</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n evento periódico</numerusform>
            <numerusform>%n eventos periódicos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 tarea, entrada de diario o franja libre/ocupada</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n tarea, entrada de diario o franja libre/ocupada</numerusform>
            <numerusform>%n tareas, entradas de diario o franjas libres/ocupadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 evento sin hora de inicio</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n evento sin hora de inicio</numerusform>
            <numerusform>%n eventos sin hora de inicio</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>1 evento del servidor no se pudo leer</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n evento del servidor no se pudo leer</numerusform>
            <numerusform>%n eventos del servidor no se pudieron leer</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>1 cita eliminada no se pudo quitar de su evento periódico en el servidor</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n cita eliminada no se pudo quitar de su evento periódico en el servidor</numerusform>
            <numerusform>%n citas eliminadas no se pudieron quitar de su evento periódico en el servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>se conservó 1 cita añadida por otro programa</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>se conservó %n cita añadida por otro programa</numerusform>
            <numerusform>se conservaron %n citas añadidas por otro programa</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 cita eliminada por otro programa sigue eliminada</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n cita eliminada por otro programa sigue eliminada</numerusform>
            <numerusform>%n citas eliminadas por otro programa siguen eliminadas</numerusform>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server is too large to read</source>
        <translation>1 evento del servidor es demasiado grande para leerlo</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n evento del servidor es demasiado grande para leerlo</numerusform>
            <numerusform>%n eventos del servidor son demasiado grandes para leerlos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>No se pueden mostrar los recordatorios: el servicio de notificaciones del escritorio no responde (%1).</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>The button in a reminder&apos;s bubble that opens its day</comment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message>
        <source>%1 is booked from %2 to %3 on %4.</source>
        <translation>%1 tiene cita de %2 a %3 el %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>¿Reservar esta cita de todos modos?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>y 1 fecha más.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>y %n fecha más.</numerusform>
            <numerusform>y %n fechas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>¿Reservar estas citas de todos modos?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Añadir cita</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Cambiar cita</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Eliminar cita</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Cambiar nombre de la agenda</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Importación</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>Se exportaron %1 a «%2».</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>Se omitieron %1 cuya hora no es una fecha y hora.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>No se puede exportar a «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
La carpeta no existe.
Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Este archivo no existe.
¿Crear el archivo?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>no se pudo crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>antes no se pudo guardar una copia del archivo en «%1»: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; se guarda una copia del archivo tal como estaba en «%1»</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>línea 2: el número de citas no es un número</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>línea 2: el archivo termina antes del número de citas</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>línea %1: el archivo termina después de %2 de %3 citas</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>no hay carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>No se puede guardar «%1»: no hay carpeta temporal: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>No se puede guardar «%1»: %2 (en la carpeta temporal «%3»).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>No se puede guardar «%1»: la configuración no se pudo escribir completa en la carpeta temporal «%2».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>No se puede guardar «%1»: otro programa lo cambió y ahora no se puede leer (%2); no se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>No se puede guardar «%1»: otro programa lo sigue cambiando; no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 cita</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n cita</numerusform>
            <numerusform>%n citas</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>primera el %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>última antes de hoy el %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>próxima el %1 a las %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>Su hora no es una fecha: no se puede mostrar en el calendario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Nombre del cliente</translation>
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
        <translation>Cita</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>la importación se detuvo</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>hay componentes anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>esto no son datos iCalendar: %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>el archivo termina antes de que cada BEGIN tenga su END</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>no contiene ningún calendario (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>No se puede importar «%1»: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>un componente tiene más de %1 líneas, más de las que necesita cualquier cita</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>la línea ocupa más de %1 MB, más de lo que necesita cualquier cita</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>Se importó «%1»: %2 añadidas, %3 ya estaban en la agenda.</translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n cancelado</numerusform>
            <numerusform>%n cancelados</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <translation>Omitidos: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Los eventos periódicos se leyeron hasta el %1.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>No se leyeron todas las horas de %1: se repiten demasiado a menudo.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>No se leyeron todas las horas de %1: seguir sus reglas lleva demasiado tiempo.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>El guardado de «%1» se interrumpió el %2, así que el archivo puede estar incompleto. Se conserva una copia del archivo tal como estaba antes.

¿Poner la copia en lugar del archivo?  No elimina la copia.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>No se puede restaurar la copia de «%1»: %2. La copia se queda en «%3» y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Solo esta</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Todas las siguientes</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n cita</numerusform>
            <numerusform>%n citas</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, hoy</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 cita</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n cita</numerusform>
            <numerusform>, %n citas</numerusform>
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
        <translation>Nombre del cliente: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (continuación)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>no se pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>no se pudo terminar el documento</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>no se ha elegido ningún archivo de salida</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>no se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>No se puede imprimir en «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>No se puede imprimir en la impresora «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>No se puede imprimir: no hay ninguna impresora instalada o elegida.</translation>
    </message>
</context>
<context>
    <name>Repeat</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>Cada 4 semanas</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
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
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>La agenda de la ventana se queda como estaba.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>¡Su agenda actual no está guardada!  ¿Abandonar el archivo?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>La carpeta «%1» no responde: la agenda aún no está guardada. «Guardar como» puede guardarla en otra carpeta.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>%1 se cerrará cuando esté guardada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>La carpeta «%1» de la agenda no responde.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Nombre de la agenda: %1. Pulse Intro para cambiarlo.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Agenda: %1 (pulse para cambiar)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>No se puede abrir «%1»: el archivo no respondió en %2 segundos; puede que su carpeta esté en una red inaccesible.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Aún no se puede guardar «%1»: un guardado anterior sigue esperando a que responda su carpeta. «Guardar como» puede guardar la agenda en otra carpeta.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>Otro programa cambió el archivo «%1» después de que lo abriera.  ¿Reemplazarlo con su agenda?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Guardar agenda</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Escriba un nombre nuevo para esta agenda:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>No se puede guardar «%1»: otro programa lo sigue cambiando. No se escribió nada; sus cambios siguen aquí.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Guardado; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importando «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importar eventos</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Exportar agenda</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is the file of the open schedule, which the export would replace. Choose another name.</source>
        <translation>No se puede exportar a «%1»: es el archivo de la agenda abierta, que la exportación reemplazaría. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>el formato no es ni iCalendar ni CSV</translation>
    </message>
</context>
<context>
    <name>ScheduleSync</name>
    <message>
        <source>Syncing: %1 (%2 of %3)...</source>
        <comment>%1 is what the sync does, such as Reading events</comment>
        <translation>Sincronizando: %1 (%2 de %3)...</translation>
    </message>
    <message>
        <source>Syncing: %1...</source>
        <translation>Sincronizando: %1...</translation>
    </message>
    <message>
        <source>The keyring did not take the password: %1</source>
        <translation>El depósito de claves no aceptó la contraseña: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>el depósito de claves denegó la contraseña de %1: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>no se indicó ninguna contraseña para %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>No se puede guardar «%1»</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Cambiar zona horaria</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>&amp;Recordar durante esta sesión</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>La contraseña se guarda solo hasta cerrar el programa: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>El calendario %1 ya no contiene %2 de las %3 citas sincronizadas con él.

¿Quitarlas también de esta agenda? No no cambia nada, y la próxima sincronización volverá a preguntar.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 tiene %n cita más como esta después del %2.  ¿Cambiarla también?</numerusform>
            <numerusform>%1 tiene %n citas más como esta después del %2.  ¿Cambiarlas también?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 tiene %n cita más como esta después del %2.  ¿Eliminarla también?</numerusform>
            <numerusform>%1 tiene %n citas más como esta después del %2.  ¿Eliminarlas también?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>No se puede leer «%1»: no es el estado de sincronización de «%2».</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>No se puede eliminar «%1».</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Guardando la agenda</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>se detuvo la sincronización</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 envió una respuesta que no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 no es un calendario</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 respondió %2 donde se esperaba una lista</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Leyendo eventos</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Enviando cambios</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>la sincronización no terminó en %1 y se detuvo</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>el calendario %1 ya no contiene %2 de las %3 citas sincronizadas con él, que se quitarían todas aquí; no se cambió nada. Para quitarlas, sincronice en la ventana y responda Sí</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>La sincronización falló: %1. No se perdió nada; la agenda está guardada.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>La sincronización falló: %1. No se perdió nada; la agenda no está guardada.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Sincronizado con %1 — añadidas aquí: %2, enviadas: %3, eliminadas: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n cita cambiada en ambos lados, se conservan las dos versiones</numerusform>
            <numerusform>%n citas cambiadas en ambos lados, se conservan las dos versiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n cita cambiada mientras tanto en el servidor, queda para la próxima sincronización</numerusform>
            <numerusform>%n citas cambiadas mientras tanto en el servidor, quedan para la próxima sincronización</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>no se pudo crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>la carpeta «%1» no respondió en %2 segundos</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 Los cambios sin guardar que contiene se conservan como «%2».</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>%1 se cerró sin guardar los cambios en «%2» hechos el %3.  ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>La carpeta «%1» no respondió en %2 segundos: los cambios sin guardar que %3 guardó allí no se ofrecen ahora.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>%1 se cerró sin guardar los cambios en «%2» de «%3» hechos el %4.  ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Son más antiguos que el archivo, que se modificó después, el %1: Guardar pregunta antes de reemplazar el archivo.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Mostrar la ventana de información del sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Una agenda de citas con el mes de un vistazo.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Nueva cita)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Elegir cita</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Seleccione una cita, o (Nueva cita) para crear una</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Lista de citas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Editar/añadir cita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Eliminar cita</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Eliminar cita</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>¿Seguro que desea eliminar esta cita?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Eliminar citas</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>&amp;Lista de citas:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Editar cita</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Muestra la fecha de esta cita</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Editar la hora de esta cita</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Editar el nombre del cliente</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Editar el importe del pago</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Fecha de la cita:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>&amp;Hora de la cita:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minutos de la cita</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Aceptar los cambios y cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Fecha...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Mover esta cita a otra fecha</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Reservar esta cita también en fechas posteriores</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>La última fecha en que se repite la cita</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>Has&amp;ta:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Cita duplicada</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Cambiar citas</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Añadir citas periódicas</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Nombre del c&amp;liente:</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Buscar citas</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Nombre del cliente o nota</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Crear una agenda nueva</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Agenda nueva</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Guardar agenda</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Imprimir agenda</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Imprimir mes</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>Acerca de Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Retroceder un mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Avanzar un mes</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Muestra el nombre de la agenda actual</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>&amp;Buscar citas...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>%1 no puede guardar su configuración: no se conservan la posición de la ventana, la última agenda usada ni el tipo de archivo .mxt. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>%1 no puede guardar sus preferencias: valen hasta que se cierre %1. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>Configuración de sincroni&amp;zación...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>Los cambios sin guardar no se copian por seguridad: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: los cambios sin guardar no se pudieron conservar en ningún sitio: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: los cambios sin guardar se conservan en «%2», ya que la carpeta de estado no aceptó ninguna copia; el próximo inicio los ofrecerá.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Primera hora ofrecida</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Última hora ofrecida</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>La primera hora que ofrece el editor de citas</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>La última hora que ofrece el editor de citas</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Minutos ofrecidos</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada %n minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>Los minutos que ofrece el editor de citas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Duración de la cita en minutos</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>no reminder</comment>
        <translation>Nunca</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto antes</numerusform>
            <numerusform>%n minutos antes</numerusform>
        </translation>
    </message>
    <message>
        <source>How long before an appointment its reminder comes</source>
        <translation>Cuánto antes de una cita llega su recordatorio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Aceptar los cambios y cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minutos, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Horas ofrecidas &amp;desde:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Horas ofrecidas &amp;hasta:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>&amp;Minutos ofrecidos:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>Duració&amp;n de la cita:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Recordarme:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>La primera hora ofrecida, %1, es posterior a la última, %2. Elija una primera hora que no sea posterior a la última.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>La duración de la cita debe ser un número entero de minutos de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Cuánto dura cada cita, para citas duplicadas, recordatorios y la exportación</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>A&amp;visar de reservas dobles</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Preguntar antes de reservar una cita encima de otra</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Preguntar por las citas &amp;posteriores del cliente</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Cuando una cita de una serie cambia o se elimina, preguntar si las citas posteriores del cliente a esa hora cambian o se eliminan también</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Configuración de sincronización</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>Ca&amp;lendario:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>La dirección de un servidor CalDAV o de uno de sus calendarios. Déjela vacía para dejar de sincronizar esta agenda.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Buscando calendarios en %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Elija el calendario que se sincronizará con esta agenda.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>La de este equipo (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Zona horaria:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Última sincronización: %1</translation>
    </message>
</context>
</TS>
