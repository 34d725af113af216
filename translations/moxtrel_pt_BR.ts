<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalDavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>&quot;%1&quot; não é um endereço de servidor</translation>
    </message>
    <message>
        <source>%1 is addressed with plain http, which only a server on this computer may be; use https</source>
        <translation>%1 é acessado por http simples, o que só é permitido a um servidor neste computador; use https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>&quot;%1&quot; não é um endereço https</translation>
    </message>
    <message>
        <source>%1 refused the user name or password</source>
        <translation>%1 recusou o nome de usuário ou a senha</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <comment>%2 is the HTTP status, such as 500</comment>
        <translation>%1 respondeu %2</translation>
    </message>
    <message>
        <source>the certificate of %1 is not trusted: %2</source>
        <translation>o certificado de %1 não é confiável: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 seconds</source>
        <translation>não é possível alcançar %1: sem resposta em %2 segundos</translation>
    </message>
    <message>
        <source>cannot make a secure connection to %1: %2</source>
        <translation>não é possível estabelecer uma conexão segura com %1: %2</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>não é possível alcançar %1: %2</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times</source>
        <translation>%1 redireciona mais de %2 vezes</translation>
    </message>
    <message>
        <source>%1 is not on %2, the server given; nothing is sent there</source>
        <translation>%1 não está em %2, o servidor informado; nada é enviado para lá</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MB, which was not read</source>
        <translation>%1 enviou uma resposta com mais de %2 MB, que não foi lida</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2 seconds</source>
        <translation>%1 não terminou sua resposta em %2 segundos</translation>
    </message>
    <message>
        <source>%1 stopped in the middle of its answer: nothing came for %2 seconds</source>
        <translation>%1 parou no meio da resposta: nada chegou por %2 segundos</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is not the server given; nothing is sent there. Give that address if it is the right one</source>
        <translation>%1 redireciona para %2, que não é o servidor informado; nada é enviado para lá. Informe esse endereço se for o certo</translation>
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
        <translation>%1h</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 enviou uma resposta que não pode ser lida: %2</translation>
    </message>
    <message>
        <source>%1 offers no CalDAV calendars at %2</source>
        <translation>%1 não oferece calendários CalDAV em %2</translation>
    </message>
    <message>
        <source>%1 names no calendar home for the user</source>
        <translation>%1 não indica nenhuma pasta de calendários para o usuário</translation>
    </message>
    <message>
        <source>%1 has no calendar for events</source>
        <translation>%1 não tem nenhum calendário para eventos</translation>
    </message>
    <message>
        <source>%1 names calendars only on another server, such as %2; give that address if it is the right one</source>
        <translation>%1 indica calendários apenas em outro servidor, como %2; informe esse endereço se for o certo</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>1 appointment</source>
        <translation>1 compromisso</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n compromisso</numerusform>
            <numerusform>%n compromissos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating event</source>
        <translation>1 evento recorrente</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n evento recorrente</numerusform>
            <numerusform>%n eventos recorrentes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 to-do, journal entry or free/busy time</source>
        <translation>1 tarefa, entrada de diário ou horário livre/ocupado</translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n tarefa, entrada de diário ou horário livre/ocupado</numerusform>
            <numerusform>%n tarefas, entradas de diário ou horários livres/ocupados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a start time</source>
        <translation>1 evento sem horário de início</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n evento sem horário de início</numerusform>
            <numerusform>%n eventos sem horário de início</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event on the server could not be read</source>
        <translation>1 evento no servidor não pôde ser lido</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n evento no servidor não pôde ser lido</numerusform>
            <numerusform>%n eventos no servidor não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 deleted appointment could not be taken out of its repeating event on the server</source>
        <translation>1 compromisso excluído não pôde ser retirado do seu evento recorrente no servidor</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n compromisso excluído não pôde ser retirado do seu evento recorrente no servidor</numerusform>
            <numerusform>%n compromissos excluídos não puderam ser retirados dos seus eventos recorrentes no servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment added by another program was kept</source>
        <translation>1 compromisso adicionado por outro programa foi mantido</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n compromisso adicionado por outro programa foi mantido</numerusform>
            <numerusform>%n compromissos adicionados por outro programa foram mantidos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 appointment removed by another program stayed removed</source>
        <translation>1 compromisso removido por outro programa continua removido</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n compromisso removido por outro programa continua removido</numerusform>
            <numerusform>%n compromissos removidos por outro programa continuam removidos</numerusform>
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
        <translation>1 evento no servidor é grande demais para ser lido</translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n evento no servidor é grande demais para ser lido</numerusform>
            <numerusform>%n eventos no servidor são grandes demais para serem lidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DBusReminderNotifier</name>
    <message>
        <source>Reminders cannot be shown: the desktop&apos;s notification service does not answer (%1).</source>
        <translation>Não é possível mostrar os lembretes: o serviço de notificações da área de trabalho não responde (%1).</translation>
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
        <translation>%1 está agendado das %2 às %3 em %4.</translation>
    </message>
    <message>
        <source>Book this appointment anyway?</source>
        <translation>Agendar este compromisso mesmo assim?</translation>
    </message>
    <message>
        <source>and 1 more date.</source>
        <translation>e mais 1 data.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>e mais %n data.</numerusform>
            <numerusform>e mais %n datas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Book these appointments anyway?</source>
        <translation>Agendar estes compromissos mesmo assim?</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add Appointment</source>
        <translation>Adicionar compromisso</translation>
    </message>
    <message>
        <source>Change Appointment</source>
        <translation>Alterar compromisso</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Excluir compromisso</translation>
    </message>
    <message>
        <source>Rename Schedule</source>
        <translation>Renomear agenda</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>The step Undo takes back: File Import</comment>
        <translation>Importação</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 exportado(s) para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Left out %1 whose time is not a date and time.</source>
        <translation>%1 deixado(s) de fora: o horário não é uma data e hora.</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Não é possível exportar para &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
A pasta não existe.
Verifique o caminho e tente novamente.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Este arquivo não existe.
Criar o arquivo?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>o arquivo mudou enquanto era lido</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>não foi possível criar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>no copy of the file could be kept in &quot;%1&quot; first: %2</source>
        <translation>não foi possível manter antes uma cópia do arquivo em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>; a copy of the file as it was is kept in &quot;%1&quot;</source>
        <translation>; uma cópia do arquivo como estava é mantida em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>line 2: the number of appointments is not a number</source>
        <translation>linha 2: o número de compromissos não é um número</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>line 2: the file ends before the number of appointments</source>
        <translation>linha 2: o arquivo termina antes do número de compromissos</translation>
    </message>
    <message>
        <source>line %1: the file ends after %2 of %3 appointments</source>
        <translation>linha %1: o arquivo termina após %2 de %3 compromissos</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>não há pasta temporária: %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: no temporary folder: %2.</source>
        <translation>Não é possível salvar &quot;%1&quot;: não há pasta temporária: %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (in the temporary folder &quot;%3&quot;).</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2 (na pasta temporária &quot;%3&quot;).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the settings could not be written in full in the temporary folder &quot;%2&quot;.</source>
        <translation>Não é possível salvar &quot;%1&quot;: as configurações não puderam ser gravadas por completo na pasta temporária &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program changed it, and now it cannot be read (%2); nothing was written.</source>
        <translation>Não é possível salvar &quot;%1&quot;: outro programa o alterou e agora ele não pode ser lido (%2); nada foi gravado.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it; nothing was written.</source>
        <translation>Não é possível salvar &quot;%1&quot;: outro programa continua a alterá-lo; nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message>
        <source>1 appointment</source>
        <translation>1 compromisso</translation>
    </message>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n compromisso</numerusform>
            <numerusform>%n compromissos</numerusform>
        </translation>
    </message>
    <message>
        <source>first %1</source>
        <comment>the first appointment found</comment>
        <translation>primeiro em %1</translation>
    </message>
    <message>
        <source>last before today %1</source>
        <translation>último antes de hoje em %1</translation>
    </message>
    <message>
        <source>next %1 at %2</source>
        <comment>the next appointment found: its date and time</comment>
        <translation>próximo em %1 às %2</translation>
    </message>
    <message>
        <source>Its time is not a date: it cannot be shown in the calendar</source>
        <translation>O horário não é uma data: não pode ser mostrado no calendário</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Client Name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The appointment&apos;s note, a noun: free text such as a payment note</extracomment>
        <translation>Observação</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>Appointment</source>
        <translation>Compromisso</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>the import was stopped</source>
        <translation>a importação foi interrompida</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <translation>há componentes aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>this is not iCalendar data: %1</source>
        <translation>isto não são dados iCalendar: %1</translation>
    </message>
    <message>
        <source>the file ends before every BEGIN has its END</source>
        <translation>o arquivo termina antes que cada BEGIN tenha seu END</translation>
    </message>
    <message>
        <source>there is no calendar (BEGIN:VCALENDAR) in it</source>
        <translation>não há nenhum calendário (BEGIN:VCALENDAR) nele</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Não é possível importar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>a component has more than %1 lines, more than any appointment needs</source>
        <translation>um componente tem mais de %1 linhas, mais do que qualquer compromisso precisa</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB, more than any appointment needs</source>
        <translation>a linha tem mais de %1 MB, mais do que qualquer compromisso precisa</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Imported &quot;%1&quot;: %2 added, %3 already in the schedule.</source>
        <translation>&quot;%1&quot; importado: %2 adicionado(s), %3 já na agenda.</translation>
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
        <translation>Ignorados: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Repeating events were read up to %1.</source>
        <translation>Os eventos recorrentes foram lidos até %1.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: they repeat too often.</source>
        <translation>Nem todas as ocorrências de %1 foram lidas: elas se repetem com muita frequência.</translation>
    </message>
    <message>
        <source>Not every time of %1 was read: following their rules takes too long.</source>
        <translation>Nem todas as ocorrências de %1 foram lidas: seguir as regras delas leva tempo demais.</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>Saving &quot;%1&quot; was cut short on %2, so the file may be incomplete. A copy of the file as it was before that save is kept.

Put the copy back in place of the file?  No deletes the copy.</source>
        <translation>O salvamento de &quot;%1&quot; foi interrompido em %2, então o arquivo pode estar incompleto. Uma cópia do arquivo como estava antes desse salvamento foi mantida.

Colocar a cópia de volta no lugar do arquivo?  Não exclui a cópia.</translation>
    </message>
    <message>
        <source>Cannot put back the copy of &quot;%1&quot;: %2. The copy stays in &quot;%3&quot; and is offered again at the next start.</source>
        <translation>Não é possível restaurar a cópia de &quot;%1&quot;: %2. A cópia fica em &quot;%3&quot; e será oferecida de novo na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>This One</source>
        <translation>Só este</translation>
    </message>
    <message>
        <source>All Following</source>
        <translation>Todos os seguintes</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n compromisso</numerusform>
            <numerusform>%n compromissos</numerusform>
        </translation>
    </message>
    <message>
        <source>, today</source>
        <translation>, hoje</translation>
    </message>
    <message>
        <source>, 1 appointment</source>
        <translation>, 1 compromisso</translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n compromisso</numerusform>
            <numerusform>, %n compromissos</numerusform>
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
        <translation>Nome do cliente: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>Observação: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>A day&apos;s heading again at the top of the next page</comment>
        <translation>%1 (continuação)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>a new page could not be started</source>
        <translation>não foi possível iniciar uma nova página</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>não foi possível concluir o documento</translation>
    </message>
    <message>
        <source>no output file is chosen</source>
        <translation>nenhum arquivo de saída foi escolhido</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>não foi possível iniciar a impressora</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2.</source>
        <translation>Não é possível imprimir em &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot print on the printer &quot;%1&quot;: %2.</source>
        <translation>Não é possível imprimir na impressora &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot print: no printer is installed or chosen.</source>
        <translation>Não é possível imprimir: nenhuma impressora instalada ou escolhida.</translation>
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
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>A cada 2 semanas</translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation>A cada 4 semanas</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todo mês</translation>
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
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>The schedule in the window stays as it was.</source>
        <translation>A agenda na janela permanece como estava.</translation>
    </message>
    <message>
        <source>Your current schedule is not saved!  Abandon file?</source>
        <translation>Sua agenda atual não foi salva!  Abandonar o arquivo?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not answer: the schedule is not saved yet. Save As can save it in another folder.</source>
        <translation>A pasta &quot;%1&quot; não responde: a agenda ainda não foi salva. &quot;Salvar como&quot; pode salvá-la em outra pasta.</translation>
    </message>
    <message>
        <source>%1 closes once it is saved.</source>
        <translation>O %1 fecha assim que ela for salva.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; of the schedule does not answer.</source>
        <translation>A pasta &quot;%1&quot; da agenda não responde.</translation>
    </message>
    <message>
        <source>Schedule name: %1. Press Enter to rename.</source>
        <translation>Nome da agenda: %1. Pressione Enter para renomear.</translation>
    </message>
    <message>
        <source>Schedule Name: %1 (Click to change)</source>
        <translation>Agenda: %1 (clique para alterar)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file did not answer within %2 seconds; its folder may be on a network that cannot be reached.</source>
        <translation>Não é possível abrir &quot;%1&quot;: o arquivo não respondeu em %2 segundos; a pasta pode estar em uma rede inacessível.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot; yet: an earlier save of it is still waiting for its folder to answer. Save As can save the schedule in another folder.</source>
        <translation>Ainda não é possível salvar &quot;%1&quot;: um salvamento anterior ainda espera a resposta da pasta. &quot;Salvar como&quot; pode salvar a agenda em outra pasta.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after you opened it.  Replace it with your schedule?</source>
        <translation>O arquivo &quot;%1&quot; foi alterado por outro programa depois que você o abriu.  Substituí-lo pela sua agenda?</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Save Schedule</source>
        <translation>Salvar agenda</translation>
    </message>
    <message>
        <source>Enter a new name for this schedule:</source>
        <translation>Digite um novo nome para esta agenda:</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Alterar nome</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: another program keeps changing it. Nothing was written; your changes are still here.</source>
        <translation>Não é possível salvar &quot;%1&quot;: outro programa continua a alterá-lo. Nada foi gravado; suas alterações continuam aqui.</translation>
    </message>
    <message>
        <source>Saved; %1</source>
        <comment>%1 says what another program&apos;s change kept</comment>
        <translation>Salvo; %1</translation>
    </message>
</context>
<context>
    <name>ScheduleExchange</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importando &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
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
        <translation>Não é possível exportar para &quot;%1&quot;: é o arquivo da agenda aberta, que a exportação substituiria. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>the format is neither iCalendar nor CSV</source>
        <translation>o formato não é iCalendar nem CSV</translation>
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
        <translation>O chaveiro não aceitou a senha: %1</translation>
    </message>
    <message>
        <source>the keyring refused the password for %1: %2</source>
        <translation>o chaveiro recusou a senha de %1: %2</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <comment>%1 is the user name, %2 the server</comment>
        <translation>Senha de %1 em %2:</translation>
    </message>
    <message>
        <source>Sync</source>
        <comment>The noun: a window&apos;s title and the step that Undo takes back</comment>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>no password was given for %1</source>
        <translation>nenhuma senha foi informada para %1</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;</source>
        <translation>Não é possível salvar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Change Time Zone</source>
        <comment>The step that Undo takes back</comment>
        <translation>Alterar fuso horário</translation>
    </message>
    <message>
        <source>&amp;Remember for this session</source>
        <comment>Until the user logs out</comment>
        <translation>&amp;Lembrar nesta sessão</translation>
    </message>
    <message>
        <source>The password is kept for this run only: %1</source>
        <translation>A senha fica guardada só até fechar o programa: %1</translation>
    </message>
    <message>
        <source>The calendar %1 no longer holds %2 of the %3 appointments synced with it.

Remove them from this schedule too? No changes nothing, and the next sync asks again.</source>
        <translation>O calendário %1 não contém mais %2 dos %3 compromissos sincronizados com ele.

Removê-los também desta agenda? Não não muda nada, e a próxima sincronização perguntará de novo.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 tem mais %n compromisso como este depois de %2.  Alterá-lo também?</numerusform>
            <numerusform>%1 tem mais %n compromissos como este depois de %2.  Alterá-los também?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 tem mais %n compromisso como este depois de %2.  Excluí-lo também?</numerusform>
            <numerusform>%1 tem mais %n compromissos como este depois de %2.  Excluí-los também?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncBase</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not the sync state of &quot;%2&quot;.</source>
        <translation>Não é possível ler &quot;%1&quot;: não é o estado de sincronização de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;.</source>
        <translation>Não é possível remover &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Saving the schedule</source>
        <translation>Salvando a agenda</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>a sincronização foi interrompida</translation>
    </message>
    <message>
        <source>%1 sent an answer that cannot be read: %2</source>
        <translation>%1 enviou uma resposta que não pode ser lida: %2</translation>
    </message>
    <message>
        <source>%1 is not a calendar</source>
        <translation>%1 não é um calendário</translation>
    </message>
    <message>
        <source>%1 answered %2 where a list was expected</source>
        <translation>%1 respondeu %2 onde era esperada uma lista</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <comment>%1 is the calendar&apos;s name</comment>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Reading events</source>
        <translation>Lendo eventos</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Enviando alterações</translation>
    </message>
    <message>
        <source>the sync did not end within %1 and was stopped</source>
        <translation>a sincronização não terminou em %1 e foi interrompida</translation>
    </message>
    <message>
        <source>the calendar %1 no longer holds %2 of the %3 appointments synced with it, which would all be removed here; nothing was changed. To remove them, sync in the window and answer Yes</source>
        <translation>o calendário %1 não contém mais %2 dos %3 compromissos sincronizados com ele, que seriam todos removidos aqui; nada foi alterado. Para removê-los, sincronize na janela e responda Sim</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is saved.</source>
        <translation>A sincronização falhou: %1. Nada foi perdido; a agenda está salva.</translation>
    </message>
    <message>
        <source>Sync failed: %1. Nothing was lost; the schedule is not saved.</source>
        <translation>A sincronização falhou: %1. Nada foi perdido; a agenda não está salva.</translation>
    </message>
    <message>
        <source>Synced with %1: %2 added here, %3 sent, %4 removed</source>
        <comment>%1 is the calendar; the others count appointments</comment>
        <translation>Sincronizado com %1 — adicionados aqui: %2, enviados: %3, removidos: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n compromisso alterado dos dois lados, ambas as versões mantidas</numerusform>
            <numerusform>%n compromissos alterados dos dois lados, ambas as versões mantidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n compromisso alterado no servidor nesse meio-tempo, deixado para a próxima sincronização</numerusform>
            <numerusform>%n compromissos alterados no servidor nesse meio-tempo, deixados para a próxima sincronização</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedCopyWriter</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>não foi possível criar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; did not answer within %2 seconds</source>
        <translation>a pasta &quot;%1&quot; não respondeu em %2 segundos</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>%1 The unsaved changes in it are kept as &quot;%2&quot;.</source>
        <comment>%1 is the message why the copy cannot be read; %2 a file</comment>
        <translation>%1 As alterações não salvas nele são mantidas como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; made at %3.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 a date and time</comment>
        <translation>O %1 foi fechado sem salvar as alterações em &quot;%2&quot; feitas em %3.  Restaurá-las?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; did not answer within %2 seconds: unsaved changes that %3 kept there are not offered now.</source>
        <comment>%1 is a folder, %3 the program</comment>
        <translation>A pasta &quot;%1&quot; não respondeu em %2 segundos: as alterações não salvas que o %3 guardou lá não são oferecidas agora.</translation>
    </message>
    <message>
        <source>%1 was closed without saving the changes to &quot;%2&quot; in &quot;%3&quot; made at %4.  Restore them?</source>
        <comment>%1 is the program, %2 the schedule, %3 its file, %4 a date and time</comment>
        <translation>O %1 foi fechado sem salvar as alterações em &quot;%2&quot; em &quot;%3&quot; feitas em %4.  Restaurá-las?</translation>
    </message>
    <message>
        <source>They are older than the file, which was changed since, at %1: Save asks before it replaces the file.</source>
        <comment>%1 a date and time</comment>
        <translation>Elas são mais antigas que o arquivo, que foi alterado depois, em %1: Salvar pergunta antes de substituir o arquivo.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>Show System Information window</source>
        <translation>Mostrar a janela de informações do sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A month-at-a-glance appointment calendar.</source>
        <translation>Uma agenda de compromissos com o mês inteiro à vista.</translation>
    </message>
    <message>
        <source>System information is unavailable at this time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>(New Appointment)</source>
        <translation>(Novo compromisso)</translation>
    </message>
    <message>
        <source>Choose Appointment</source>
        <translation>Escolher compromisso</translation>
    </message>
    <message>
        <source>Select an appointment, or (New Appointment) to create one</source>
        <translation>Selecione um compromisso, ou (Novo compromisso) para criar um</translation>
    </message>
    <message>
        <source>Appointment list</source>
        <translation>Lista de compromissos</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit/add appointment</source>
        <translation>Editar/adicionar compromisso</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete appointment</source>
        <translation>Excluir compromisso</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Delete Appointment</source>
        <translation>Excluir compromisso</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this appointment?</source>
        <translation>Tem certeza de que deseja excluir este compromisso?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Delete Appointments</source>
        <translation>Excluir compromissos</translation>
    </message>
    <message>
        <source>Appointment &amp;list:</source>
        <translation>&amp;Lista de compromissos:</translation>
    </message>
</context>
<context>
    <name>frmEditAppt</name>
    <message>
        <source>Edit Appointment</source>
        <translation>Editar compromisso</translation>
    </message>
    <message>
        <source>Shows the date of this appointment</source>
        <translation>Mostra a data deste compromisso</translation>
    </message>
    <message>
        <source>Edit the time of this appointment</source>
        <translation>Editar o horário deste compromisso</translation>
    </message>
    <message>
        <source>Edit the name of the client</source>
        <translation>Editar o nome do cliente</translation>
    </message>
    <message>
        <source>Edit the amount of payment</source>
        <comment>The tooltip of the appointment&apos;s note</comment>
        <translation>Editar o valor do pagamento</translation>
    </message>
    <message>
        <source>Appointment Date:</source>
        <translation>Data do compromisso:</translation>
    </message>
    <message>
        <source>&amp;Appointment Time:</source>
        <translation>&amp;Horário do compromisso:</translation>
    </message>
    <message>
        <source>Appointment minutes</source>
        <translation>Minutos do compromisso</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <comment>The appointment&apos;s note: free text such as a payment note</comment>
        <translation>O&amp;bservação:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Aceitar as alterações e fechar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Descartar as alterações e fechar</translation>
    </message>
    <message>
        <source>New Client</source>
        <translation>Novo cliente</translation>
    </message>
    <message>
        <source>&amp;Date...</source>
        <translation>&amp;Data...</translation>
    </message>
    <message>
        <source>Move this appointment to another date</source>
        <translation>Mover este compromisso para outra data</translation>
    </message>
    <message>
        <source>Book this appointment on later dates too</source>
        <translation>Agendar este compromisso também em datas posteriores</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>The last date the appointment repeats on</source>
        <translation>A última data em que o compromisso se repete</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>Double Booking</source>
        <translation>Agendamento duplo</translation>
    </message>
    <message>
        <source>Change Appointments</source>
        <translation>Alterar compromissos</translation>
    </message>
    <message>
        <source>Add Repeating Appointments</source>
        <translation>Adicionar compromissos recorrentes</translation>
    </message>
    <message>
        <source>C&amp;lient Name:</source>
        <translation>Nome do c&amp;liente:</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Appointments</source>
        <translation>Localizar compromissos</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Client name or note</source>
        <translation>Nome do cliente ou observação</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Create new schedule</source>
        <translation>Criar nova agenda</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nova agenda</translation>
    </message>
    <message>
        <source>Open schedule</source>
        <translation>Abrir agenda</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Salvar agenda</translation>
    </message>
    <message>
        <source>Print schedule</source>
        <translation>Imprimir agenda</translation>
    </message>
    <message>
        <source>Print month</source>
        <translation>Imprimir mês</translation>
    </message>
    <message>
        <source>About Moxtrel</source>
        <translation>Sobre o Moxtrel</translation>
    </message>
    <message>
        <source>Go back one month</source>
        <translation>Voltar um mês</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Go forward one month</source>
        <translation>Avançar um mês</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Shows current schedule name</source>
        <translation>Mostra o nome da agenda atual</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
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
        <translation>Con&amp;figurar impressão...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Find Appointments...</source>
        <translation>&amp;Localizar compromissos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>%1 cannot save its settings: the window position, the last schedule used and the .mxt file type are not kept. %2</source>
        <translation>O %1 não consegue salvar suas configurações: a posição da janela, a última agenda usada e o tipo de arquivo .mxt não são mantidos. %2</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>%1 cannot save its preferences: they hold until %1 closes. %2</source>
        <translation>O %1 não consegue salvar suas preferências: elas valem até o %1 ser fechado. %2</translation>
    </message>
    <message>
        <source>S&amp;ync Settings...</source>
        <translation>Configurações de sincroni&amp;zação...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>The menu item; %1 names the step, such as Add Appointment</comment>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not copied for safety: %1</source>
        <translation>As alterações não salvas não são copiadas por segurança: %1</translation>
    </message>
    <message>
        <source>%1: the unsaved changes could not be kept anywhere: %2</source>
        <translation>%1: as alterações não salvas não puderam ser guardadas em lugar nenhum: %2</translation>
    </message>
    <message>
        <source>%1: the unsaved changes are kept in &quot;%2&quot;, as the state folder took no copy; the next start offers them back.</source>
        <translation>%1: as alterações não salvas estão guardadas em &quot;%2&quot;, pois a pasta de estado não aceitou cópia; a próxima inicialização as oferecerá.</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincronizar a&amp;gora</translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>First hour offered</source>
        <translation>Primeira hora oferecida</translation>
    </message>
    <message>
        <source>Last hour offered</source>
        <translation>Última hora oferecida</translation>
    </message>
    <message>
        <source>The first hour the appointment editor lists</source>
        <translation>A primeira hora que o editor de compromissos oferece</translation>
    </message>
    <message>
        <source>The last hour the appointment editor lists</source>
        <translation>A última hora que o editor de compromissos oferece</translation>
    </message>
    <message>
        <source>Minutes offered</source>
        <translation>Minutos oferecidos</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>A cada %n minuto</numerusform>
            <numerusform>A cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>The minutes the appointment editor lists</source>
        <translation>Os minutos que o editor de compromissos oferece</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a range of minutes</comment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Appointment length in minutes</source>
        <translation>Duração do compromisso em minutos</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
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
        <translation>Quanto tempo antes de um compromisso o lembrete chega</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept changes and close</source>
        <translation>Aceitar as alterações e fechar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reject changes and close</source>
        <translation>Descartar as alterações e fechar</translation>
    </message>
    <message>
        <source>minutes, %1</source>
        <translation>minutos, %1</translation>
    </message>
    <message>
        <source>Hours offered &amp;from:</source>
        <translation>Horas oferecidas &amp;de:</translation>
    </message>
    <message>
        <source>Hours offered &amp;to:</source>
        <translation>Horas oferecidas &amp;até:</translation>
    </message>
    <message>
        <source>&amp;Minutes offered:</source>
        <translation>&amp;Minutos oferecidos:</translation>
    </message>
    <message>
        <source>Appointment &amp;length:</source>
        <translation>D&amp;uração do compromisso:</translation>
    </message>
    <message>
        <source>&amp;Remind me:</source>
        <translation>&amp;Lembrar-me:</translation>
    </message>
    <message>
        <source>The first hour offered, %1, comes after the last, %2. Choose a first hour no later than the last.</source>
        <translation>A primeira hora oferecida, %1, vem depois da última, %2. Escolha uma primeira hora que não seja posterior à última.</translation>
    </message>
    <message>
        <source>The appointment length must be a whole number of minutes from %1 to %2.</source>
        <translation>A duração do compromisso deve ser um número inteiro de minutos de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <comment>a range of minutes</comment>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>How long every appointment lasts, for double bookings, reminders and the export</source>
        <translation>Quanto dura cada compromisso, para agendamentos duplos, lembretes e a exportação</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;Warn about double bookings</source>
        <translation>A&amp;visar sobre reservas duplas</translation>
    </message>
    <message>
        <source>Ask before an appointment is booked over another one</source>
        <translation>Perguntar antes de marcar um compromisso sobre outro</translation>
    </message>
    <message>
        <source>&amp;Ask about a client&apos;s later appointments</source>
        <translation>Perguntar sobre os compromissos &amp;seguintes do cliente</translation>
    </message>
    <message>
        <source>When an appointment of a series changes or is deleted, ask whether the client&apos;s later ones at that time change or go too</source>
        <translation>Quando um compromisso de uma série é alterado ou excluído, perguntar se os compromissos seguintes do cliente nesse horário também são alterados ou excluídos</translation>
    </message>
</context>
<context>
    <name>frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Configurações de sincronização</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Calendar:</source>
        <comment>A calendar on the CalDAV server</comment>
        <translation>&amp;Calendário:</translation>
    </message>
    <message>
        <source>The address of a CalDAV server, or of one calendar on it. Leave it empty to stop syncing this schedule.</source>
        <translation>O endereço de um servidor CalDAV ou de um de seus calendários. Deixe-o vazio para parar de sincronizar esta agenda.</translation>
    </message>
    <message>
        <source>Looking for calendars at %1...</source>
        <translation>Procurando calendários em %1...</translation>
    </message>
    <message>
        <source>Choose the calendar to keep in step with this schedule.</source>
        <translation>Escolha o calendário a manter sincronizado com esta agenda.</translation>
    </message>
    <message>
        <source>This computer&apos;s (%1)</source>
        <comment>A time zone</comment>
        <translation>O deste computador (%1)</translation>
    </message>
    <message>
        <source>&amp;Time zone:</source>
        <comment>The zone the schedule&apos;s times are meant in</comment>
        <translation>&amp;Fuso horário:</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Última sincronização: %1</translation>
    </message>
</context>
</TS>
