/*
 * A modal chooser that lists the selected day's appointments under a "(New Appointment)" row and
 * returns the choice through Module1. Form_Load fills the list and lngRowPos side by side, so list
 * row r shows the appointment at day position lngRowPos[r]. Edit writes that position to
 * lngSelAppt and accepts; reject clears lngSelDay. Delete asks first and removes through
 * EditHistory. It then shifts lngRowPos and the list so they match the store again, and redraws
 * the month through SetCalendar.
 */
#include "frmChoose.h"

#include "Calendar.h"
#include "DayListing.h"
#include "DisplayText.h"
#include "EditHistory.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "Series.h"
#include "SeriesEdits.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The one translated text serves both as the list row and as the text lstAppts_Click compares
// against, so the two always agree.
QString newAppointment()
{
    return QCoreApplication::translate("frmChoose", "(New Appointment)");
}

// All three buttons share the left edge and the size in twips; only top differs.
QPushButton *commandButton(const QString &caption, const QString &tip, const char *name, int top,
                           QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    Twips::place(button, 3000, top, 1215, 375);
    return button;
}

} // namespace

frmChoose::frmChoose(Module1 &m, EditHistory &history, MessageBoxes &messages, bool askLater,
                     std::function<void(qint32, qint32)> setCalendar, QWidget *parent,
                     qsizetype selectDayPosition)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m(m)
    , m_history(history)
    , m_messages(messages)
    , m_askLater(askLater)
    , SetCalendar(std::move(setCalendar))
{
    setObjectName(QStringLiteral("frmChoose"));
    setWindowTitle(tr("Choose Appointment"));
    setFont(layoutFont(8));
    setFixedSize(Twips::toPixels(4224), Twips::toPixels(1656));

    const QString listTip = tr("Select an appointment, or (New Appointment) to create one");
    Label1 = new QLabel(tr("Appointment &list:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(listTip);
    Label1->move(0, 0);
    Label1->adjustSize();

    lstAppts = new QListWidget(this);
    lstAppts->setObjectName(QStringLiteral("lstAppts"));
    lstAppts->setToolTip(listTip);
    lstAppts->setAccessibleName(tr("Appointment list"));
    lstAppts->setSelectionMode(QAbstractItemView::SingleSelection);
    Twips::place(lstAppts, 0, 240, 2892, 1392);
    Label1->setBuddy(lstAppts);

    cmdEdit = commandButton(tr("&Edit"), tr("Edit/add appointment"), "cmdEdit", 240, this);
    cmdEdit->setDefault(true);
    cmdDelete = commandButton(tr("&Delete"), tr("Delete appointment"), "cmdDelete", 720, this);
    cmdDelete->setEnabled(false);
    cmdCancel = commandButton(tr("&Cancel"), tr("Close this window"), "cmdCancel", 1200, this);
    setTabOrder(lstAppts, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, cmdCancel);

    // This is connected before Form_Load runs. The selection made there therefore already sets the
    // Edit/Add caption and the Delete state.
    connect(lstAppts, &QListWidget::currentRowChanged, this, &frmChoose::lstAppts_Click);
    // Enter in the list reaches the default button; a double-click edits too.
    connect(lstAppts, &QListWidget::doubleClicked, this, &frmChoose::cmdEdit_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmChoose::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmChoose::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChoose::reject);

    Form_Load(selectDayPosition);
}

void frmChoose::Form_Load(qsizetype selectDayPosition)
{
    WaitCursor wait(this);
    lstAppts->addItem(newAppointment());
    // Entry 0 stands for the "(New Appointment)" row, which keeps the indexes of lngRowPos equal
    // to the list rows.
    lngRowPos.assign(1, 0);
    const DayRows rows =
        ListDayAppointments(m.appointments, m.lngCurYear, m.lngCurMonth, m.lngSelDay);
    // DayRows counts from 1. storeIndex(r) gives the row's index in the store, and dayPosition(r)
    // its place within the day.
    for (qsizetype r = 1; r <= rows.count(); ++r) {
        const qsizetype i = rows.storeIndex(r);
        const int minute = m.appointments.minuteOfDay(i);
        lngRowPos.push_back(rows.dayPosition(r));
        // A minute of day of 570 shows as hour 9, minute 30 (570 / 60 and 570 % 60), followed by
        // the shortened client name in parentheses.
        lstAppts->addItem(Calendar::timeOfDay(minute / 60, minute % 60) + QStringLiteral("  (") +
                          DisplayText::cut(m.colClientNames.utf8(i)) + QLatin1Char(')'));
    }
    // No row holds day position 0: then "(New Appointment)" is selected.
    const auto row = std::find(lngRowPos.begin() + 1, lngRowPos.end(), selectDayPosition);
    // Since lngRowPos and the list grow together, the offset found in lngRowPos is also the list
    // row.
    lstAppts->setCurrentRow(row == lngRowPos.end() ? 0 : int(row - lngRowPos.begin()));
}

void frmChoose::lstAppts_Click()
{
    // The new row is recognised by its text; it turns Edit into Add and disables Delete.
    const QListWidgetItem *item = lstAppts->currentItem();
    const bool newRow = item && item->text() == newAppointment();
    cmdEdit->setText(newRow ? tr("&Add") : tr("&Edit"));
    cmdDelete->setEnabled(!newRow);
}

void frmChoose::cmdEdit_Click()
{
    // Row 0 and no selection (-1) both hand back 0, a new appointment; any other row hands back
    // its day position.
    const int row = lstAppts->currentRow();
    m.lngSelAppt = row > 0 ? qint32(lngRowPos[size_t(row)]) : 0;
    accept();
}

// Cancel, Esc and closing the window all mean the user backed out, so the
// editor must not open with whatever lngSelAppt held from an earlier use.
void frmChoose::reject()
{
    m.lngSelDay = 0;
    QDialog::reject();
}

void frmChoose::cmdDelete_Click()
{
    WaitCursor wait(this);
    const QString title = tr("Delete Appointment");
    // s is the list row. d is its day position, 0 for the new row. target is the appointment's
    // store index, and 0 whenever d is 0.
    const int s = lstAppts->currentRow();
    const qsizetype d = s > 0 ? lngRowPos[size_t(s)] : 0;
    const qsizetype target =
        d > 0 ? m.appointments.DayPositionLookup(m.lngCurYear, m.lngCurMonth, m.lngSelDay, d) : 0;
    // A sync may change the store while the question is open; the rows and
    // the target would then name other appointments.
    bool changedMeanwhile = false;
    const QMetaObject::Connection watch = connect(&m.edits(), &ScheduleEdits::scheduleChanged, this,
                                                  [&changedMeanwhile] { changedMeanwhile = true; });
    // The guard disconnects on every return, so the lambda, which holds a local by reference,
    // never runs after this method ends.
    const auto asked = qScopeGuard([&watch] { disconnect(watch); });
    // An appointment of a series asks about its later ones instead.
    std::vector<qsizetype> following;
    // following holds the store indexes of the later appointments of the series.
    if (m_askLater && target > 0)
        following = Series::following(m.appointments, target);
    if (following.empty()) {
        if (!m_messages.askYesNo(this, title,
                                 tr("Are you sure you want to delete this appointment?")))
            return;
    } else {
        const Answer answer = m_messages.msgBox(
            this,
            {title,
             Series::question(m.appointments, target, following.size(), Series::Action::Delete),
             MessageRequest::ThisOneAllFollowing, Answer::ThisOne, MessageRequest::NoIcon});
        if (answer == Answer::Cancel)
            return;
        // This One deletes only the target; All Following keeps the list for the removal below.
        if (answer != Answer::AllFollowing)
            following.clear();
    }
    // On the new row, the question is still asked, but nothing is deleted.
    if (target == 0)
        return;
    if (changedMeanwhile) {
        // When the store changed meanwhile, the dialog closes as Cancel would, clearing lngSelDay,
        // and nothing is deleted.
        reject();
        return;
    }
    // The later ones are on later dates: this day's rows stay as they are.
    if (following.empty())
        m_history.deleteAppointment(target);
    else
        m_history.push(tr("Delete Appointments"), [&](ScheduleEdits &edits) {
            SeriesEdits::removeFollowing(edits, target, following);
        });
    // The appointments after the deleted one on this day have moved up one
    // day position; keep every row naming the appointment it shows.
    lngRowPos.erase(lngRowPos.begin() + s);
    // With positions [0,1,2,3], deleting row 2 (d = 2) leaves [0,1,3]; the 3 then becomes 2, its
    // position in the store after the delete.
    for (size_t r = 1; r < lngRowPos.size(); ++r) {
        if (lngRowPos[r] > d)
            --lngRowPos[r];
    }
    // takeItem leaves the row with the caller, so it is deleted here.
    delete lstAppts->takeItem(s);
    // The row above is selected; after the first appointment row is deleted, this is row 0, "(New
    // Appointment)".
    lstAppts->setCurrentRow(s - 1);
    // The month comes before the year in this call.
    SetCalendar(m.lngCurMonth, m.lngCurYear);
    // The deletion stays when the dialog is closed, since reject only clears lngSelDay; the button
    // is renamed to Close to match.
    cmdCancel->setText(tr("&Close"));
}
