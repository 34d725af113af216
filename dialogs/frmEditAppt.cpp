#include "frmEditAppt.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "DistinctValues.h"
#include "EditHistory.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "Repeat.h"
#include "Series.h"
#include "SeriesEdits.h"
#include "SingleLine.h"
#include "SingleLineValidator.h"
#include "TimeRows.h"
#include "TimeText.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Dates are shown in English with weeks from Sunday, as the month grid has them.
const QLocale DateLocale(QLocale::English, QLocale::UnitedStates);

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

frmEditAppt::frmEditAppt(Module1 &m, EditHistory &history, const Preferences &preferences,
                         MessageBoxes &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m(m)
    , m_history(history)
    , m_preferences(preferences)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmEditAppt"));
    setWindowTitle(tr("Edit Appointment"));
    setFont(layoutFont(8));
    // Grown to the right for Date... and downwards for Repeat and Until; the
    // first controls keep their places.
    setFixedSize(Twips::toPixels(4104), Twips::toPixels(2688));

    const QString dateTip = tr("Shows the date of this appointment");
    const QString timeTip = tr("Edit the time of this appointment");
    const QString clientTip = tr("Edit the name of the client");
    const QString noteTip =
        tr("Edit the amount of payment", "The tooltip of the appointment's note");
    label(tr("Appointment Date:"), "Label1", dateTip, 0, 0, this);
    lblApptDate = label(Calendar::longDate(2001, 8, 1), "lblApptDate", dateTip, 1440, 0, this);
    QLabel *Label2 = label(tr("&Appointment Time:"), "Label2", timeTip, 0, 290, this);
    cmbHour = comboBox(false, "cmbHour", timeTip, 1440, 240, 852, this);
    label(QStringLiteral(":"), "Label3", QString(), 2320, 290, this);
    cmbMinute = comboBox(false, "cmbMinute", timeTip, 2400, 240, 612, this);
    // The hour has its label; the minutes stand beside it without one.
    cmbMinute->setAccessibleName(tr("Appointment minutes"));
    QLabel *Label4 = label(tr("C&lient Name:"), "Label4", clientTip, 0, 650, this);
    cmbClientName = comboBox(true, "cmbClientName", clientTip, 1080, 600, 1932, this);
    QLabel *Label5 = label(tr("&Note:", "The appointment's note: free text such as a payment note"),
                           "Label5", noteTip, 0, 1008, this);
    cmbNote = comboBox(true, "cmbNote", noteTip, 480, 960, 2532, this);
    Label2->setBuddy(cmbHour);
    Label4->setBuddy(cmbClientName);
    Label5->setBuddy(cmbNote);

    for (const TimeRow &row : TimeRows::hourRows(m_preferences.fromHour, m_preferences.toHour))
        cmbHour->addItem(row.text, row.value);
    for (const TimeRow &row : TimeRows::minuteRows(m_preferences.minuteStep))
        cmbMinute->addItem(row.text, row.value);

    cmdDate = new QPushButton(tr("&Date..."), this);
    cmdDate->setObjectName(QStringLiteral("cmdDate"));
    cmdDate->setToolTip(tr("Move this appointment to another date"));
    Twips::place(cmdDate, 3144, 0, 852, 300);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calApptDate"));
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setLocale(DateLocale);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->hide();

    const QString repeatTip = tr("Book this appointment on later dates too");
    QLabel *Label6 = label(tr("&Repeat:"), "Label6", repeatTip, 0, 1978, this);
    cmbRepeat = comboBox(false, "cmbRepeat", repeatTip, 1080, 1928, 1932, this);
    cmbRepeat->addItems(Repeat::kindTexts());
    const QString untilTip = tr("The last date the appointment repeats on");
    QLabel *Label7 = label(tr("&Until:"), "Label7", untilTip, 0, 2338, this);
    dtpUntil = new QDateEdit(this);
    dtpUntil->setObjectName(QStringLiteral("dtpUntil"));
    dtpUntil->setToolTip(untilTip);
    dtpUntil->setLocale(DateLocale);
    dtpUntil->setLocale(Calendar::locale());
    dtpUntil->setDisplayFormat(Calendar::longDateFormat());
    dtpUntil->setCalendarPopup(true);
    dtpUntil->calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
    dtpUntil->setEnabled(false);
    Twips::place(dtpUntil, 1080, 2288, 1932, 288);
    Label6->setBuddy(cmbRepeat);
    Label7->setBuddy(dtpUntil);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(tr("Accept changes and close"));
    cmdOK->setDefault(true);
    Twips::place(cmdOK, 275, 1440, 1215, 375);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(tr("Reject changes and close"));
    Twips::place(cmdCancel, 1595, 1440, 1215, 375);
    setTabOrder(cmbHour, cmbMinute);
    setTabOrder(cmbMinute, cmbClientName);
    setTabOrder(cmbClientName, cmbNote);
    setTabOrder(cmbNote, cmbRepeat);
    setTabOrder(cmbRepeat, dtpUntil);
    setTabOrder(dtpUntil, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdDate);
    connect(cmdOK, &QPushButton::clicked, this, &frmEditAppt::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditAppt::cmdCancel_Click);
    connect(cmdDate, &QPushButton::clicked, this, &frmEditAppt::cmdDate_Click);
    // A click picks a date, and so does Enter; moving through the month does not.
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(m_calendar, signal, this, [this](QDate date) {
            m_calendar->hide();
            setApptDate(date);
        });
    }
    // Where the keyboard was before a click on Date... took it, for the
    // calendar to give it back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == cmdDate && old && isAncestorOf(old))
            m_beforeDate = old;
    });
    connect(cmbRepeat, &QComboBox::currentIndexChanged, this,
            [this](int kind) { dtpUntil->setEnabled(kind != Repeat::Never); });

    Form_Load();
}

void frmEditAppt::Form_Load()
{
    WaitCursor wait(this);
    FillDistinctList(cmbClientName, m.colClientNames);
    FillDistinctList(cmbNote, m.colNotes);
    setApptDate(QDate(m.lngCurYear, m.lngCurMonth, m.lngSelDay));
    cmbHour->setCurrentIndex(0);
    cmbMinute->setCurrentIndex(0);
    if (m.lngSelAppt <= 0) {
        lngApptIndex = 0;
        cmbClientName->setEditText(tr("New Client"));
        cmbNote->setEditText(QString());
        return;
    }
    lngApptIndex =
        m.appointments.DayPositionLookup(m.lngCurYear, m.lngCurMonth, m.lngSelDay, m.lngSelAppt);
    if (lngApptIndex == 0) {
        m_missing = true;
        return;
    }
    // A sync may change the store while the editor is open: keep to the
    // appointment being edited; one removed meanwhile is stored as new.
    m_follow = connect(&m.edits(), &ScheduleEdits::scheduleChanged, this,
                       [this](const ScheduleChange &change) {
                           lngApptIndex = change.follow(lngApptIndex, m.appointments.count());
                       });
    m_ownClientName = m.colClientNames.item(lngApptIndex);
    m_ownNote = m.colNotes.item(lngApptIndex);
    cmbClientName->setEditText(DisplayText::cut(m_ownClientName));
    cmbNote->setEditText(DisplayText::cut(m_ownNote));
    const int minuteOfDay = m.appointments.minuteOfDay(lngApptIndex);
    showStoredTime(minuteOfDay / 60, minuteOfDay % 60);
}

void frmEditAppt::showStoredTime(int hour, int minute)
{
    const bool listed = hour >= m_preferences.fromHour && hour <= m_preferences.toHour &&
                        minute % m_preferences.minuteStep == 0;
    const int hourRow = selectValue(cmbHour, hour, Calendar::hourText(hour));
    const int minuteRow = selectValue(cmbMinute, minute, TimeRows::minuteText(minute));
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
    const int minuteOfDay = cmbHour->currentData().toInt() * 60 + cmbMinute->currentData().toInt();
    const bool timeUntouched = m_keptHourRow >= 0 && cmbHour->currentIndex() == m_keptHourRow &&
                               cmbMinute->currentIndex() == m_keptMinuteRow &&
                               m_date == QDate(m.lngCurYear, m.lngCurMonth, m.lngSelDay);
    const QString time = timeUntouched ? m_keptTime : SeriesEdits::timeOn(m_date, minuteOfDay);
    const Appointment edited{stored(cmbClientName, m_ownClientName), stored(cmbNote, m_ownNote),
                             time};
    const AppointmentStore &store = m.appointments;
    const auto repeat = Repeat::Kind(cmbRepeat->currentIndex());

    // A changed appointment of a series may take its later ones along.
    std::vector<qsizetype> following;
    if (m_preferences.askLaterAppointments && lngApptIndex > 0 && repeat == Repeat::Never &&
        edited != store.at(lngApptIndex))
        following = Series::following(store, lngApptIndex);
    if (!following.empty()) {
        const Answer answer = m_messages.msgBox(
            this, {windowTitle(),
                   Series::question(store, lngApptIndex, following.size(), Series::Action::Change),
                   MessageRequest::ThisOneAllFollowing, Answer::ThisOne, MessageRequest::NoIcon});
        if (answer == Answer::Cancel)
            return;
        if (answer != Answer::AllFollowing)
            following.clear();
    }

    DoubleBooking::LeftOut leftOut;
    if (lngApptIndex > 0)
        leftOut.push_back(lngApptIndex);
    leftOut.insert(leftOut.end(), following.begin(), following.end());
    std::vector<QDate> laterDates;
    if (repeat != Repeat::Never) {
        std::vector<QDate> dates = Repeat::dates(m_date, repeat, dtpUntil->date());
        dates.erase(dates.begin());
        laterDates =
            DoubleBooking::datesToAdd(store, dates, edited.clientName, minuteOfDay, leftOut);
    }
    // A booking is checked when it is new or its date or time changed; one
    // kept where it was was accepted before. A time text the store cannot
    // read as a date, kept as it was, is on no date and overlaps nothing.
    const bool rebooked =
        lngApptIndex == 0 || time != m.colApptTimes.item(lngApptIndex) || !laterDates.empty();
    TimeParts parts;
    if (m_preferences.warnDoubleBookings && rebooked && TimeText::read(time.toUtf8(), parts)) {
        std::vector<QDate> checked{m_date};
        checked.insert(checked.end(), laterDates.begin(), laterDates.end());
        for (const qsizetype i : following)
            checked.push_back(TimeText::packedDate(store.dateKey(i)));
        if (!bookAnyway(checked, minuteOfDay, leftOut))
            return;
    }

    disconnect(m_follow); // the edits below are this editor's own
    if (!following.empty())
        m_history.push(tr("Change Appointments"), [&](ScheduleEdits &edits) {
            SeriesEdits::changeFollowing(edits, store, lngApptIndex, edited, following,
                                         minuteOfDay);
        });
    else if (repeat != Repeat::Never)
        m_history.push(tr("Add Repeating Appointments"), [&](ScheduleEdits &edits) {
            SeriesEdits::addRepeating(edits, lngApptIndex, edited, laterDates, minuteOfDay);
        });
    else if (lngApptIndex > 0)
        m_history.changeAppointment(lngApptIndex, edited);
    else
        m_history.addAppointment(edited);
    accept();
}

bool frmEditAppt::bookAnyway(const std::vector<QDate> &dates, int minuteOfDay,
                             const DoubleBooking::LeftOut &leftOut)
{
    const AppointmentStore &store = m.appointments;
    const int length = m_preferences.appointmentLength;
    QString warning;
    if (dates.size() == 1) {
        const std::vector<qsizetype> others =
            DoubleBooking::overlapping(store, dates.front(), minuteOfDay, length, leftOut);
        if (others.empty())
            return true;
        warning = DoubleBooking::warning(store, others, length);
    } else {
        const std::vector<DoubleBooking::DateOverlap> overlaps =
            DoubleBooking::overlappingOnDates(store, dates, minuteOfDay, length, leftOut);
        if (overlaps.empty())
            return true;
        warning = DoubleBooking::repeatWarning(store, overlaps, length);
    }
    return m_messages.askYesNo(this, tr("Double Booking"), warning, Answer::No);
}

void frmEditAppt::cmdDate_Click()
{
    // The calendar closes to the dialog's focus widget; left on the button,
    // the next Enter would open the calendar again instead of pressing OK. A
    // button focused before (Cancel, reached by Tab) would take that Enter
    // too, and Cancel would lose the user's changes: OK takes the focus then.
    QWidget *back = focusWidget() != cmdDate ? focusWidget() : m_beforeDate.data();
    if (qobject_cast<QPushButton *>(back))
        back = cmdOK;
    else if (!back || !back->isEnabled())
        back = cmbHour;
    back->setFocus(Qt::OtherFocusReason);
    m_calendar->setSelectedDate(m_date);
    m_calendar->adjustSize();
    m_calendar->move(cmdDate->mapToGlobal(QPoint(0, cmdDate->height())));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void frmEditAppt::setApptDate(QDate date)
{
    m_date = date;
    lblApptDate->setText(Calendar::longDate(date.year(), date.month(), date.day()));
    lblApptDate->adjustSize();
    dtpUntil->setDateRange(date, Repeat::latestUntil(date));
    dtpUntil->setDate(Repeat::defaultUntil(date));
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
