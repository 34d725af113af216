#pragma once

#include "Preferences.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class MessageBoxes;

// The Preferences dialog: the hours and minutes the editor offers, the length
// of every appointment, when a reminder comes, and whether OK warns of double
// bookings and asks about a client's later appointments. OK takes values in range
// only: a first hour after the last, or a length that is not 5 to 480
// minutes, is refused with a message and the focus goes to it (a length
// above 480 cannot be typed). Cancel and Esc leave everything as it was. The
// caller keeps and stores what preferences() gives after OK.
class frmPreferences : public QDialog
{
    Q_OBJECT

public:
    frmPreferences(const Preferences &current, MessageBoxes &messages, QWidget *parent);

    Preferences preferences() const;

private:
    void cmdOK_Click();

    MessageBoxes &m_messages;
    QComboBox *cmbHourFrom;
    QComboBox *cmbHourTo;
    QComboBox *cmbMinuteStep;
    QLineEdit *txtApptLength;
    QComboBox *cmbReminderLead;
    QCheckBox *chkWarnDoubleBookings;
    QCheckBox *chkAskLaterAppointments;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
