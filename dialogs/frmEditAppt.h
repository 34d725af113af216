#pragma once

#include <QDialog>

class QComboBox;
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
class frmEditAppt : public QDialog
{
    Q_OBJECT

public:
    frmEditAppt(Module1 &m, EditHistory &history, QWidget *parent);

    // Returns at once when the appointment to edit no longer exists.
    int exec() override;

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

    Module1 &m;
    EditHistory &m_history;
    qsizetype lngApptIndex = 0;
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
};
