#pragma once

#include "DoubleBooking.h"
#include "Preferences.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

class MessageBoxes;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class EditHistory;
class Module1;
class StoreColumn;

// The appointment editor for day lngSelDay of the shown month: a new
// appointment when lngSelAppt is 0, else the one at that day position. OK
// removes the edited appointment and appends the values shown (so an edited
// appointment moves to the end of the store); Cancel and Esc set lngSelDay
// to 0; closing the window stores nothing and leaves lngSelDay alone.
//
// The hours and minutes listed are those of the preferences. Date... moves
// the appointment to another date; Repeat books it on the later dates of a
// series up to Until. OK on a changed appointment of a series asks whether
// its later ones change too, and a time that overlaps another appointment
// asks before it is booked; No there returns to the editor. The preferences
// may turn either question off.
class frmEditAppt : public QDialog
{
    Q_OBJECT

public:
    frmEditAppt(Module1 &m, EditHistory &history, const Preferences &preferences,
                MessageBoxes &messages, QWidget *parent);

    // Returns at once when the appointment to edit no longer exists.
    int exec() override;
    // The date the appointment is booked on: the chosen day unless Date... moved it.
    QDate apptDate() const { return m_date; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void FillDistinctList(QComboBox *combo, const StoreColumn &column);
    void showStoredTime(int hour, int minute);
    // A value too long to show is shown cut. A cut text the user left as it
    // was, the field's own or one picked from the list, stands for its whole
    // value again when stored.
    QString stored(const QComboBox *combo, const QString &own) const;
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDate_Click();
    void setApptDate(QDate date);
    // Whether the appointment may be booked at minuteOfDay on dates: yes when
    // it overlaps nothing there, else the user's answer to the warning.
    bool bookAnyway(const std::vector<QDate> &dates, int minuteOfDay,
                    const DoubleBooking::LeftOut &leftOut);

    Module1 &m;
    EditHistory &m_history;
    const Preferences m_preferences;
    MessageBoxes &m_messages;
    qsizetype lngApptIndex = 0;
    QMetaObject::Connection m_follow;
    QDate m_date;
    bool m_missing = false;
    // A stored time the hour and minute lists cannot show is kept as it was
    // unless the user picks another time.
    QString m_keptTime;
    int m_keptHourRow = -1;
    int m_keptMinuteRow = -1;
    QString m_ownClientName; // the appointment's values as stored, empty for a new one
    QString m_ownNote;

    QLabel *lblApptDate;
    QComboBox *cmbHour;
    QComboBox *cmbMinute;
    QComboBox *cmbClientName;
    QComboBox *cmbNote;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdDate;
    QCalendarWidget *m_calendar;    // the popup of cmdDate
    QPointer<QWidget> m_beforeDate; // had the keyboard before cmdDate took it
    QComboBox *cmbRepeat;
    QDateEdit *dtpUntil;
};
