#pragma once

#include "AppointmentStore.h"

#include <QStringList>

// The distinct values of one list of the store, each once, sorted by QuickSort.
// Upper and lower case differ. Empty values before the first non-empty one
// are left out; an empty value after it gives one empty entry, which sorts
// first. An empty list gives none.
QStringList distinctValues(const StoreColumn &column);
