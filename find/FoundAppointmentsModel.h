#pragma once

#include "AppointmentSearch.h"

#include <QAbstractTableModel>
#include <QDate>

// The found appointments as a table of Date, Time, Client Name and Note,
// read from the store as rows are shown. Rows name appointments by store
// index, so they must be replaced whenever the store changes.
class FoundAppointmentsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn, TimeColumn, ClientNameColumn, NoteColumn, ColumnCount };

    explicit FoundAppointmentsModel(const AppointmentStore &store, QObject *parent = nullptr);

    // Null for no rows.
    void setRows(FoundAppointments rows);
    const FoundAppointment &row(int r) const { return rows()[size_t(r)]; }

    // "N appointments · first <date> · last before today <date> · next <date
    // and time>", leaving out the parts that do not exist.
    QString history(QDate today) const;
    // The row of the next appointment from today on, else of the last one
    // with a date, else the first row; -1 when there are no rows.
    int nextRow(QDate today) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    using Rows = std::vector<FoundAppointment>;
    const Rows &rows() const;
    Rows::const_iterator datedEnd() const;
    Rows::const_iterator firstFrom(QDate today) const;

    const AppointmentStore &m_store;
    FoundAppointments m_rows;
};
