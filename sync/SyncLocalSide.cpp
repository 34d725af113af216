#include "SyncLocalSide.h"

void SyncBatch::applyTo(AppointmentStore &store) const
{
    for (auto it = removals.crbegin(); it != removals.crend(); ++it)
        store.remove(*it);
    for (qsizetype i = 1; i <= additions.count(); ++i)
        store.append(additions.value(AppointmentStore::ClientName, i),
                     additions.value(AppointmentStore::Note, i),
                     additions.value(AppointmentStore::ApptTime, i));
}
