#pragma once

#include "AppointmentStore.h"

#include <QDate>

#include <array>
#include <vector>

// The appointments of one date in day order: by time of day, and in store
// order (ascending day position) among equal times. Rows are numbered from 1.
class DayRows
{
public:
    qsizetype count() const { return qsizetype(m_rows.size()); }
    qsizetype storeIndex(qsizetype row) const { return m_rows[size_t(row - 1)].storeIndex; }
    qsizetype dayPosition(qsizetype row) const { return m_rows[size_t(row - 1)].dayPosition; }

private:
    friend DayRows orderDay(const AppointmentStore &, const std::vector<qsizetype> &);
    struct Row {
        qsizetype storeIndex;
        qsizetype dayPosition;
    };
    std::vector<Row> m_rows;
};

// The day listing of one date; reads the store and changes nothing.
DayRows ListDayAppointments(const AppointmentStore &store, int year, int month, int day);

// The day listings of every day of a month from one walk over the store:
// element d holds day d (element 0 stays empty).
std::vector<DayRows> listMonthAppointments(const AppointmentStore &store, int year, int month);

// The day listings of several dates from one walk over the store: element k
// lists dates[k]. The dates come in any order; an invalid one lists nothing.
std::vector<DayRows> listDatesAppointments(const AppointmentStore &store,
                                           const std::vector<QDate> &dates);

// How many appointments fall on each day of a month, from one walk over the
// store: element d counts day d.
std::array<int, 32> countMonthAppointments(const AppointmentStore &store, int year, int month);

// Orders one date's store indexes, given in store order, into day order.
DayRows orderDay(const AppointmentStore &store, const std::vector<qsizetype> &dayIndexes);
