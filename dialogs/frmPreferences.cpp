/*
 * Builds a form of lists, a length field and two check boxes, fills them from the Preferences
 * handed in, and reads them back into a new Preferences through preferences(). The constructor
 * adds every choice before it selects the current values, so each selection can find its row. OK
 * runs cmdOK_Click, which checks the hour order and then the length before accept(); Cancel goes
 * straight to reject(). Errors are shown through the MessageBoxes held by reference, so that
 * object must stay alive while the dialog can be used.
 */
#include "frmPreferences.h"

#include "MessageBoxes.h"
#include "TimeRows.h"
#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sets the object name and the name read out by assistive tools; the caller adds the items.
QComboBox *comboBox(const char *name, const QString &spoken, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setAccessibleName(spoken);
    return combo;
}

// Chooses the row whose data equals value. A value with no row, such as a stored step that is not
// in MinuteSteps, gives -1 from findData, which qMax turns into 0, so the first row shows.
void select(QComboBox *combo, int value)
{
    combo->setCurrentIndex(qMax(combo->findData(value), 0));
}

QPushButton *commandButton(const QString &caption, const QString &tip, const char *name,
                           QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

} // namespace

// The listed hints give a title bar with a system menu and a close button, and no minimize or
// maximize button.
frmPreferences::frmPreferences(const Preferences &current, MessageBoxes &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    setFont(layoutFont(8));

    cmbHourFrom = comboBox("cmbHourFrom", tr("First hour offered"), this);
    cmbHourTo = comboBox("cmbHourTo", tr("Last hour offered"), this);
    // Both hour lists get the same rows, and each row's data is row.value, which select() and
    // preferences() compare with the stored hour.
    for (const TimeRow &row : TimeRows::hourRows(0, 23)) {
        cmbHourFrom->addItem(row.text, row.value);
        cmbHourTo->addItem(row.text, row.value);
    }
    cmbHourFrom->setToolTip(tr("The first hour the appointment editor lists"));
    cmbHourTo->setToolTip(tr("The last hour the appointment editor lists"));

    cmbMinuteStep = comboBox("cmbMinuteStep", tr("Minutes offered"), this);
    // The %n form lets a translation choose the plural for each step, while the row's data stays
    // the plain step in minutes.
    for (const int step : Preferences::MinuteSteps)
        cmbMinuteStep->addItem(tr("Every %n minutes", nullptr, step), step);
    cmbMinuteStep->setToolTip(tr("The minutes the appointment editor lists"));

    // The range text is built once and used in the field's description and in the label beside it.
    const QString range =
        tr("%1 to %2", "a range of minutes")
            .arg(QString::number(Preferences::MinLength), QString::number(Preferences::MaxLength));
    txtApptLength = new QLineEdit(this);
    txtApptLength->setObjectName(QStringLiteral("txtApptLength"));
    txtApptLength->setAccessibleName(tr("Appointment length in minutes"));
    txtApptLength->setAccessibleDescription(tr("%1 minutes", "a range of minutes").arg(range));
    txtApptLength->setToolTip(
        tr("How long every appointment lasts, for double bookings, reminders and the export"));
    // Refuses what can only grow beyond the range; a number below it is
    // refused on OK.
    txtApptLength->setValidator(
        new QIntValidator(Preferences::MinLength, Preferences::MaxLength, txtApptLength));
    txtApptLength->setMaxLength(3);

    cmbReminderLead = comboBox("cmbReminderLead", tr("Remind me"), this);
    // A lead of 0 reads as "Never" instead of "0 minutes before", but its data stays 0.
    for (const int lead : Preferences::LeadChoices)
        cmbReminderLead->addItem(
            lead == 0 ? tr("Never", "no reminder") : tr("%n minutes before", nullptr, lead), lead);
    cmbReminderLead->setToolTip(tr("How long before an appointment its reminder comes"));

    chkWarnDoubleBookings = new QCheckBox(tr("&Warn about double bookings"), this);
    chkWarnDoubleBookings->setObjectName(QStringLiteral("chkWarnDoubleBookings"));
    chkWarnDoubleBookings->setToolTip(tr("Ask before an appointment is booked over another one"));
    chkAskLaterAppointments = new QCheckBox(tr("&Ask about a client's later appointments"), this);
    chkAskLaterAppointments->setObjectName(QStringLiteral("chkAskLaterAppointments"));
    chkAskLaterAppointments->setToolTip(
        tr("When an appointment of a series changes or is deleted, ask whether the client's "
           "later ones at that time change or go too"));

    cmdOK = commandButton(tr("&OK"), tr("Accept changes and close"), "cmdOK", this);
    cmdOK->setDefault(true);
    cmdCancel = commandButton(tr("&Cancel"), tr("Reject changes and close"), "cmdCancel", this);

    auto *length = new QHBoxLayout;
    length->addWidget(txtApptLength);
    length->addWidget(new QLabel(tr("minutes, %1").arg(range), this));
    // The width fits four digits plus a margin converted from twips, so the three allowed
    // characters show in full.
    txtApptLength->setFixedWidth(
        txtApptLength->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
        Twips::toPixels(120));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Hours offered &from:"), cmbHourFrom);
    form->addRow(tr("Hours offered &to:"), cmbHourTo);
    form->addRow(tr("&Minutes offered:"), cmbMinuteStep);
    form->addRow(tr("Appointment &length:"), length);
    form->addRow(tr("&Remind me:"), cmbReminderLead);
    // The questions stand under the fields, without labels of their own.
    form->addRow(static_cast<QWidget *>(nullptr), chkWarnDoubleBookings);
    form->addRow(static_cast<QWidget *>(nullptr), chkAskLaterAppointments);
    // A row given only a layout spans both columns of the form, so the buttons sit under the whole
    // form.
    form->addRow(buttons);
    // The length's label names the field, not its row.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(length)))
        label->setBuddy(txtApptLength);
    // The dialog keeps the size its layout asks for and cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down the rows in the order they are shown, then to OK and Cancel.
    setTabOrder(cmbHourFrom, cmbHourTo);
    setTabOrder(cmbHourTo, cmbMinuteStep);
    setTabOrder(cmbMinuteStep, txtApptLength);
    setTabOrder(txtApptLength, cmbReminderLead);
    setTabOrder(cmbReminderLead, chkWarnDoubleBookings);
    setTabOrder(chkWarnDoubleBookings, chkAskLaterAppointments);
    setTabOrder(chkAskLaterAppointments, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmPreferences::cmdOK_Click);
    // Cancel skips cmdOK_Click, so nothing is checked and nothing is taken.
    connect(cmdCancel, &QPushButton::clicked, this, &frmPreferences::reject);

    select(cmbHourFrom, current.fromHour);
    select(cmbHourTo, current.toHour);
    select(cmbMinuteStep, current.minuteStep);
    // setText does not run the validator, so a stored length outside the range still shows, and OK
    // then refuses it.
    txtApptLength->setText(QString::number(current.appointmentLength));
    select(cmbReminderLead, current.reminderLead);
    chkWarnDoubleBookings->setChecked(current.warnDoubleBookings);
    chkAskLaterAppointments->setChecked(current.askLaterAppointments);
}

// Reads the controls as they stand, with no checks: an empty or non-numeric length gives 0 from
// toInt. Only cmdOK_Click checks the values, so the caller should read them only after OK.
Preferences frmPreferences::preferences() const
{
    Preferences p;
    p.fromHour = cmbHourFrom->currentData().toInt();
    p.toHour = cmbHourTo->currentData().toInt();
    p.minuteStep = cmbMinuteStep->currentData().toInt();
    p.appointmentLength = txtApptLength->text().toInt();
    p.reminderLead = cmbReminderLead->currentData().toInt();
    p.warnDoubleBookings = chkWarnDoubleBookings->isChecked();
    p.askLaterAppointments = chkAskLaterAppointments->isChecked();
    return p;
}

// Checks the hours first and then the length, and stops at the first failure, leaving the dialog
// open with focus on the field at fault. For example, from 18 to 9 fails because 18 > 9.
void frmPreferences::cmdOK_Click()
{
    const Preferences p = preferences();
    if (p.fromHour > p.toHour) {
        m_messages.showError(this, tr("The first hour offered, %1, comes after the "
                                      "last, %2. Choose a first hour no later than "
                                      "the last.")
                                       .arg(cmbHourFrom->currentText(), cmbHourTo->currentText()));
        cmbHourFrom->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The validator lets an empty field or a number below MinLength through while typing, since
    // either can still grow into range. Only here are they refused.
    if (!txtApptLength->hasAcceptableInput()) {
        m_messages.showError(this, tr("The appointment length must be a whole number "
                                      "of minutes from %1 to %2.")
                                       .arg(QString::number(Preferences::MinLength),
                                            QString::number(Preferences::MaxLength)));
        txtApptLength->setFocus(Qt::OtherFocusReason);
        // Selecting the text lets the next key typed replace the bad value.
        txtApptLength->selectAll();
        return;
    }
    accept();
}
