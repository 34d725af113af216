#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class MessageBoxes;
class EditHistory;
class Module1;

// The appointment chooser: lists the appointments of the clicked day
// (lngSelDay of the shown month) in day order under "(New Appointment)".
// Edit hands the chosen row back in lngSelAppt (its day position, 0 for a
// new one); Cancel, Esc and closing the window set lngSelDay to 0. Delete
// removes an appointment at once and redraws the grid through setCalendar;
// it asks Yes or No first, or, with askLater, about the later appointments of
// a series when the appointment has some.
// selectDayPosition, when an appointment of the day has it, selects that
// appointment's row at opening instead of "(New Appointment)".
class frmChoose : public QDialog
{
    Q_OBJECT

public:
    frmChoose(Module1 &m, EditHistory &history, MessageBoxes &messages, bool askLater,
              std::function<void(qint32, qint32)> setCalendar, QWidget *parent,
              qsizetype selectDayPosition = 0);

    void reject() override;

private:
    void Form_Load(qsizetype selectDayPosition);
    void lstAppts_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();

    Module1 &m;
    EditHistory &m_history;
    MessageBoxes &m_messages;
    bool m_askLater;
    std::function<void(qint32, qint32)> SetCalendar;
    // Day position of the appointment in each list row; entry 0 stands for
    // the "(New Appointment)" row and is unused.
    std::vector<qsizetype> lngRowPos;

    QLabel *Label1;
    QListWidget *lstAppts;
    QPushButton *cmdEdit;
    QPushButton *cmdDelete;
    QPushButton *cmdCancel;
};
