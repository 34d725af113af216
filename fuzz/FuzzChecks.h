#pragma once

#include "AppointmentStore.h"

#include <cstdlib>

// Stops the run, which libFuzzer then reports with the input, when a check fails.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

// True when two stores hold the same appointments in the same order, as text,
// as bytes and as dates.
inline bool sameStore(const AppointmentStore &x, const AppointmentStore &y)
{
    if (x.count() != y.count())
        return false;
    for (qsizetype i = 1; i <= x.count(); ++i) {
        for (auto field :
             {AppointmentStore::ClientName, AppointmentStore::Note, AppointmentStore::ApptTime}) {
            if (x.utf8(field, i) != y.utf8(field, i) || x.value(field, i) != y.value(field, i))
                return false;
        }
        if (x.dateKey(i) != y.dateKey(i))
            return false;
    }
    return true;
}
