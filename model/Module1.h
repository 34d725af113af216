#pragma once

#include "AppointmentStore.h"
#include "ScheduleEdits.h"

#include <QObject>
#include <QString>

// The state the windows share for a whole run: the open schedule, its
// appointments, the shown month and the choices the dialogs hand back.
// The program makes one and gives it to its windows. The schedule's name and
// appointments are read here and changed only through edits().
class Module1 : public QObject
{
    Q_OBJECT

public:
    explicit Module1(QObject *parent = nullptr);

    // Colours are 32-bit values: 0x00BBGGRR for a fixed colour, or a
    // reference to a desktop colour with the high bit set, which the windows
    // resolve against the current palette.
    static constexpr quint32 SystemColorFlag = 0x80000000u;
    static constexpr quint32 ButtonFaceColor = SystemColorFlag | 15;
    static constexpr quint32 HighlightColor = SystemColorFlag | 13;

private:
    ScheduleEdits m_edits{*this};

public:
    // The one door through which the name and the appointments change.
    ScheduleEdits &edits() { return m_edits; }
    const ScheduleEdits &edits() const { return m_edits; }

    const QString &strScheduleName = m_edits.name();
    QString strScheduleFile; // empty: never saved
    qint32 lngDayOffset = 0; // day d sits on day button d + lngDayOffset
    qint32 lngCurMonth = 0;
    qint32 lngCurYear = 0;
    qint32 lngSelDay = 0;  // 0: the chooser or the editor was cancelled
    qint32 lngSelAppt = 0; // day position of the chosen appointment; 0: a new one
    const AppointmentStore &appointments = m_edits.appointments();
    const StoreColumn colClientNames{appointments, AppointmentStore::ClientName};
    const StoreColumn colNotes{appointments, AppointmentStore::Note};
    const StoreColumn colApptTimes{appointments, AppointmentStore::ApptTime};
    bool blnModified = false;
    quint32 lngDayColor = 0;
    quint32 lngTodayColor = 0;

    // Tells the owner of the Save commands whether there are unsaved changes.
    void UpdateSaveCommands();
    // Sets blnModified and runs UpdateSaveCommands, as every change of the flag must.
    void setModified(bool modified);

    static QString GetMonthName(qint32 month);

Q_SIGNALS:
    void saveCommandsUpdated(bool enabled);
};
