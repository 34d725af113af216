#include "frmEditAppt.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "DistinctValues.h"
#include "Module1.h"
#include "SingleLine.h"
#include "SingleLineValidator.h"
#include "TimeText.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QString minuteText(int minute)
{
    return QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
}

QLabel *label(const QString &text, const char *name, const QString &tip, int left, int top,
              QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(tip);
    l->move(Twips::toPixels(left), Twips::toPixels(top));
    l->adjustSize();
    return l;
}

QComboBox *comboBox(bool editable, const char *name, const QString &tip, int left, int top,
                    int width, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setToolTip(tip);
    combo->setEditable(editable);
    if (editable) {
        // What the user types is stored as typed: no items added on Enter, and
        // no completion that fills in the rest of a stored value, so the first
        // Enter runs OK on the text as it stands. Picking from the list still
        // fills the field.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setValidator(new SingleLineValidator(combo));
    }
    Twips::place(combo, left, top, width, 288);
    return combo;
}

// Selects the row holding value, adding a row for it in order among the
// others when there is none; returns that row.
int selectValue(QComboBox *combo, int value, const QString &text)
{
    int row = 0;
    while (row < combo->count() && combo->itemData(row).toInt() < value)
        ++row;
    if (row == combo->count() || combo->itemData(row).toInt() != value)
        combo->insertItem(row, text, value);
    combo->setCurrentIndex(row);
    return row;
}

} // namespace

frmEditAppt::frmEditAppt(Module1 &m, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m(m)
{
    setObjectName(QStringLiteral("frmEditAppt"));
    setWindowTitle(QStringLiteral("Edit Appointment"));
    setFont(layoutFont(8));
    setFixedSize(Twips::toPixels(3084), Twips::toPixels(1848));

    const QString dateTip = QStringLiteral("Shows the date of this appointment");
    const QString timeTip = QStringLiteral("Edit the time of this appointment");
    const QString clientTip = QStringLiteral("Edit the name of the client");
    const QString noteTip = QStringLiteral("Edit the amount of payment");
    label(QStringLiteral("Appointment Date:"), "Label1", dateTip, 0, 0, this);
    lblApptDate = label(QStringLiteral("August 1, 2001"), "lblApptDate", dateTip, 1440, 0, this);
    QLabel *Label2 = label(QStringLiteral("&Appointment Time:"), "Label2", timeTip, 0, 290, this);
    cmbHour = comboBox(false, "cmbHour", timeTip, 1440, 240, 852, this);
    label(QStringLiteral(":"), "Label3", QString(), 2320, 290, this);
    cmbMinute = comboBox(false, "cmbMinute", timeTip, 2400, 240, 612, this);
    // The hour has its label; the minutes stand beside it without one.
    cmbMinute->setAccessibleName(QStringLiteral("Appointment minutes"));
    QLabel *Label4 = label(QStringLiteral("&Client Name:"), "Label4", clientTip, 0, 650, this);
    cmbClientName = comboBox(true, "cmbClientName", clientTip, 1080, 600, 1932, this);
    QLabel *Label5 = label(QStringLiteral("&Note:"), "Label5", noteTip, 0, 1008, this);
    cmbNote = comboBox(true, "cmbNote", noteTip, 480, 960, 2532, this);
    Label2->setBuddy(cmbHour);
    Label4->setBuddy(cmbClientName);
    Label5->setBuddy(cmbNote);

    // Row k of the hour list is 6 + k o'clock, row k of the minute list 15 * k minutes.
    for (int hour = 6; hour <= 16; ++hour)
        cmbHour->addItem(Calendar::hourText(hour), hour);
    for (int minute = 0; minute < 60; minute += 15)
        cmbMinute->addItem(minuteText(minute), minute);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Accept changes and close"));
    cmdOK->setDefault(true);
    Twips::place(cmdOK, 275, 1440, 1215, 375);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Reject changes and close"));
    Twips::place(cmdCancel, 1595, 1440, 1215, 375);
    setTabOrder(cmbHour, cmbMinute);
    setTabOrder(cmbMinute, cmbClientName);
    setTabOrder(cmbClientName, cmbNote);
    setTabOrder(cmbNote, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmEditAppt::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditAppt::cmdCancel_Click);

    Form_Load();
}

void frmEditAppt::Form_Load()
{
    WaitCursor wait(this);
    FillDistinctList(cmbClientName, m.colClientNames);
    FillDistinctList(cmbNote, m.colNotes);
    lblApptDate->setText(Calendar::longDate(m.lngCurYear, m.lngCurMonth, m.lngSelDay));
    lblApptDate->adjustSize();
    cmbHour->setCurrentIndex(0);
    cmbMinute->setCurrentIndex(0);
    if (m.lngSelAppt <= 0) {
        lngApptIndex = 0;
        cmbClientName->setEditText(QStringLiteral("New Client"));
        cmbNote->setEditText(QString());
        return;
    }
    lngApptIndex =
        m.appointments.DayPositionLookup(m.lngCurYear, m.lngCurMonth, m.lngSelDay, m.lngSelAppt);
    if (lngApptIndex == 0) {
        m_missing = true;
        return;
    }
    m_ownClientName = m.colClientNames.item(lngApptIndex);
    m_ownNote = m.colNotes.item(lngApptIndex);
    cmbClientName->setEditText(DisplayText::cut(m_ownClientName));
    cmbNote->setEditText(DisplayText::cut(m_ownNote));
    const int minuteOfDay = m.appointments.minuteOfDay(lngApptIndex);
    showStoredTime(minuteOfDay / 60, minuteOfDay % 60);
}

void frmEditAppt::showStoredTime(int hour, int minute)
{
    const bool listed = hour >= 6 && hour <= 16 && minute % 15 == 0;
    const int hourRow = selectValue(cmbHour, hour, Calendar::hourText(hour));
    const int minuteRow = selectValue(cmbMinute, minute, minuteText(minute));
    if (!listed) {
        m_keptTime = m.colApptTimes.item(lngApptIndex);
        m_keptHourRow = hourRow;
        m_keptMinuteRow = minuteRow;
    }
}

void frmEditAppt::FillDistinctList(QComboBox *combo, const StoreColumn &column)
{
    // Keep the text field: filling the list must not change what it shows.
    const QString text = combo->currentText();
    combo->clear();
    if (column.count() == 0)
        return;
    WaitCursor wait(this);
    const QStringList values = distinctValues(column);
    QStringList shown;
    shown.reserve(values.size());
    for (const QString &value : values)
        shown << DisplayText::cut(value);
    combo->addItems(shown);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (shown[i].size() != values[i].size())
            combo->setItemData(int(i), values[i]);
    }
    // No row counts as picked until the user picks one.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

int frmEditAppt::exec()
{
    return m_missing ? QDialog::Rejected : QDialog::exec();
}

void frmEditAppt::cmdOK_Click()
{
    WaitCursor wait(this);
    const bool timeUntouched = m_keptHourRow >= 0 && cmbHour->currentIndex() == m_keptHourRow &&
                               cmbMinute->currentIndex() == m_keptMinuteRow;
    const QString time = timeUntouched ? m_keptTime
                                       : TimeText::format(m.lngCurYear, m.lngCurMonth, m.lngSelDay,
                                                          cmbHour->currentData().toInt(),
                                                          cmbMinute->currentData().toInt());
    const Appointment edited{stored(cmbClientName, m_ownClientName), stored(cmbNote, m_ownNote),
                             time};
    if (lngApptIndex > 0)
        m.edits().change(lngApptIndex, edited);
    else
        m.edits().add(edited);
    accept();
}

QString frmEditAppt::stored(const QComboBox *combo, const QString &own) const
{
    const QString text = combo->currentText();
    const int picked = combo->currentIndex();
    if (picked >= 0 && combo->itemText(picked) == text && combo->itemData(picked).isValid())
        return combo->itemData(picked).toString();
    return text == DisplayText::cut(own) ? own : singleLine(text);
}

void frmEditAppt::cmdCancel_Click()
{
    m.lngSelDay = 0;
    reject();
}

// Esc is the Cancel button; closing the window through its frame is not.
void frmEditAppt::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
