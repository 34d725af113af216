/*
 * A table model over a shared vector of found appointments, with cell text read from the store as
 * it is asked for. The rows come with dated appointments first, in date order. This lets datedEnd
 * and firstFrom find their boundaries by binary search, and history and nextRow use those
 * boundaries to summarise the rows and to pick one. setRows resets the whole model.
 */
#include "FoundAppointmentsModel.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "TimeText.h"

#include <algorithm>

namespace {

QString longDate(const FoundAppointment &a)
{
    const QDate d = a.date();
    return Calendar::longDate(d.year(), d.month(), d.day());
}

} // namespace

FoundAppointmentsModel::FoundAppointmentsModel(const AppointmentStore &store, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{}

void FoundAppointmentsModel::setRows(FoundAppointments rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const FoundAppointmentsModel::Rows &FoundAppointmentsModel::rows() const
{
    // A null m_rows reads as this empty vector, so the rest of the model never checks for null.
    static const Rows none;
    return m_rows ? *m_rows : none;
}

FoundAppointmentsModel::Rows::const_iterator FoundAppointmentsModel::datedEnd() const
{
    // dateKey 0 marks an undated row. partition_point relies on every such row coming after all
    // dated ones.
    return std::partition_point(rows().begin(), rows().end(),
                                [](const FoundAppointment &a) { return a.dateKey != 0; });
}

FoundAppointmentsModel::Rows::const_iterator FoundAppointmentsModel::firstFrom(QDate today) const
{
    const int key = TimeText::packDate(today.year(), today.month(), today.day());
    // Packed keys compare as dates do. This finds the first dated row on or after today, so
    // today's appointments count as next, not as before today.
    return std::partition_point(rows().begin(), datedEnd(),
                                [key](const FoundAppointment &a) { return a.dateKey < key; });
}

QString FoundAppointmentsModel::history(QDate today) const
{
    QStringList parts{rows().size() == 1 ? tr("1 appointment")
                                         : tr("%n appointments", nullptr, int(rows().size()))};
    const auto dated = datedEnd();
    const auto next = firstFrom(today);
    // Shown only when at least one row has a date.
    if (dated != rows().begin())
        parts << tr("first %1", "the first appointment found").arg(longDate(rows().front()));
    // The row just before firstFrom is the latest dated one before today, if any exists.
    if (next != rows().begin())
        parts << tr("last before today %1").arg(longDate(*(next - 1)));
    // There is a next appointment only when some dated row falls on or after today. Minute 570
    // shows as 9:30.
    if (next != dated)
        parts << tr("next %1 at %2", "the next appointment found: its date and time")
                     .arg(longDate(*next),
                          Calendar::timeOfDay(next->minute / 60, next->minute % 60));
    return parts.join(QStringLiteral(" \u00B7 "));
}

int FoundAppointmentsModel::nextRow(QDate today) const
{
    const auto dated = datedEnd();
    auto row = firstFrom(today);
    // When nothing falls on or after today, this falls back to the last dated row. If no row has a
    // date, row stays at the first undated row.
    if (row == dated && row != rows().begin())
        --row;
    return rows().empty() ? -1 : int(row - rows().begin());
}

int FoundAppointmentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows().size());
}

int FoundAppointmentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundAppointmentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    const FoundAppointment &a = rows()[size_t(index.row())];
    // An undated row gives this tooltip in every column.
    if (a.dateKey == 0 && role == Qt::ToolTipRole)
        return tr("Its time is not a date: it cannot be shown in the calendar");
    if (role != Qt::DisplayRole)
        return QVariant();
    // Values are cut for display: laying out a very long one would hold up every paint.
    const auto shown = [&](AppointmentStore::Field field) {
        return DisplayText::cut(m_store.utf8(field, a.storeIndex));
    };
    switch (index.column()) {
    case DateColumn:
        // An appointment without a date shows its time text as it is stored.
        return a.dateKey == 0
                   ? shown(AppointmentStore::ApptTime)
                   : Calendar::mediumDate(a.date().year(), a.date().month(), a.date().day());
    case TimeColumn:
        // The minute of the day splits into hour and minute: 870 gives 14 and 30.
        return a.dateKey == 0 ? QString() : Calendar::timeOfDay(a.minute / 60, a.minute % 60);
    case ClientNameColumn:
        return shown(AppointmentStore::ClientName);
    case NoteColumn:
        return shown(AppointmentStore::Note);
    }
    return QVariant();
}

QVariant FoundAppointmentsModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    static const char *const titles[] = {
        QT_TR_NOOP("Date"), QT_TR_NOOP("Time"), QT_TR_NOOP("Client Name"),
        //: The appointment's note, a noun: free text such as a payment note
        QT_TR_NOOP("Note")};
    // The section check keeps the index inside titles.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QVariant();
    // QT_TR_NOOP only marks the titles for extraction. tr translates them at each call, so a
    // language change shows in the headers.
    return tr(titles[section]);
}
