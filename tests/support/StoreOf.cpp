/*
 * Converts between appointment stores and "time|client|note" text rows, in both directions.
 */
#include "StoreOf.h"

AppointmentStore storeOf(const QStringList &rows)
{
    AppointmentStore store;
    for (const QString &row : rows) {
        const QStringList v = row.split(QLatin1Char('|'));
        // Missing fields become empty text, and any field after the third is dropped.
        store.append(v.value(1), v.value(2), v.value(0));
    }
    return store;
}

QStringList rowsOf(const AppointmentStore &store)
{
    QStringList rows;
    // The store's rows are numbered from 1 to count().
    for (qsizetype i = 1; i <= store.count(); ++i)
        rows << store.value(AppointmentStore::ApptTime, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::ClientName, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::Note, i);
    return rows;
}
