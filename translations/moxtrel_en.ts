<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Count</name>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n appointment</numerusform>
            <numerusform>%n appointments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating events</source>
        <translation>
            <numerusform>%n repeating event</numerusform>
            <numerusform>%n repeating events</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to-dos, journal entries or free/busy times</source>
        <translation>
            <numerusform>%n to-do, journal entry or free/busy time</numerusform>
            <numerusform>%n to-dos, journal entries or free/busy times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events without a start time</source>
        <translation>
            <numerusform>%n event without a start time</numerusform>
            <numerusform>%n events without a start time</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server could not be read</source>
        <translation>
            <numerusform>%n event on the server could not be read</numerusform>
            <numerusform>%n events on the server could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted appointments could not be taken out of its repeating event on the server</source>
        <translation>
            <numerusform>%n deleted appointment could not be taken out of its repeating event on the server</numerusform>
            <numerusform>%n deleted appointments could not be taken out of its repeating event on the server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appointments added by another program were kept</source>
        <translation>
            <numerusform>%n appointment added by another program was kept</numerusform>
            <numerusform>%n appointments added by another program were kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appointments removed by another program stayed removed</source>
        <translation>
            <numerusform>%n appointment removed by another program stayed removed</numerusform>
            <numerusform>%n appointments removed by another program stayed removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events on the server are too large to read</source>
        <translation>
            <numerusform>%n event on the server is too large to read</numerusform>
            <numerusform>%n events on the server are too large to read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DoubleBooking</name>
    <message numerus="yes">
        <source>and %n more dates.</source>
        <translation>
            <numerusform>and %n more date.</numerusform>
            <numerusform>and %n more dates.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FoundAppointmentsModel</name>
    <message numerus="yes">
        <source>%n appointments</source>
        <translation>
            <numerusform>%n appointment</numerusform>
            <numerusform>%n appointments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message numerus="yes">
        <source>%n cancelled</source>
        <comment>events</comment>
        <translation>
            <numerusform>%n cancelled</numerusform>
            <numerusform>%n cancelled</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message numerus="yes">
        <source>%n appointment(s)</source>
        <comment>The tooltip of a day button</comment>
        <translation>
            <numerusform>%n appointment(s)</numerusform>
            <numerusform>%n appointment(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n appointments</source>
        <translation>
            <numerusform>, %n appointment</numerusform>
            <numerusform>, %n appointments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Change them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 has %n more appointment like this one after %2.  Change it too?</numerusform>
            <numerusform>%1 has %n more appointments like this one after %2.  Change them too?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n more appointments like this one after %2.  Delete them too?</source>
        <comment>%1 is the client, %2 a date</comment>
        <translation>
            <numerusform>%1 has %n more appointment like this one after %2.  Delete it too?</numerusform>
            <numerusform>%1 has %n more appointments like this one after %2.  Delete them too?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message numerus="yes">
        <source>%n changed on both sides, both versions kept</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n changed on both sides, both versions kept</numerusform>
            <numerusform>%n changed on both sides, both versions kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on the server meanwhile, left for the next sync</source>
        <comment>Appointments</comment>
        <translation>
            <numerusform>%n changed on the server meanwhile, left for the next sync</numerusform>
            <numerusform>%n changed on the server meanwhile, left for the next sync</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Every %n minute</numerusform>
            <numerusform>Every %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute before</numerusform>
            <numerusform>%n minutes before</numerusform>
        </translation>
    </message>
</context>
</TS>
