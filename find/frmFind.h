#pragma once

#include "AppointmentSearch.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;
class QTableView;
class Clock;
class FoundAppointmentsModel;
class Module1;

// The Find Appointments window: a search field over the appointments whose
// client name or note holds the text typed, with one line of their history.
// It searches the store in slices between key presses and follows every
// change of the schedule. Modeless; Esc closes it. Enter or a double-click on
// a row asks for that appointment's day through dayChosen.
class frmFind : public QDialog
{
    Q_OBJECT

public:
    frmFind(Module1 &m, const Clock &clock, QWidget *parent);

    // The search field takes the focus, its text selected for a new one.
    void focusSearch();
    // True while a search is still going through the store.
    bool searching() const { return m_slices.isActive(); }

Q_SIGNALS:
    // dayPosition names the appointment among those of its day.
    void dayChosen(int year, int month, int day, qsizetype dayPosition);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtFind_Change();
    void searchSlice();
    void showResults();
    void openRow(int row);
    void scheduleChanged();

    Module1 &m;
    const Clock &m_clock;
    AppointmentSearch m_search;
    QTimer m_slices;
    FoundAppointmentsModel *m_model;

    QLineEdit *txtFind;
    QLabel *lblHistory;
    QTableView *grdFound;
};
