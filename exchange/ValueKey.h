#pragma once

#include "AppointmentStore.h"

#include <QByteArray>

// One byte string for an appointment's three values, equal exactly when all
// three are equal: 0xFF, which UTF-8 never uses, stands between them.
inline QByteArray valueKey(QByteArrayView clientName, QByteArrayView note, QByteArrayView apptTime)
{
    QByteArray key;
    key.reserve(clientName.size() + note.size() + apptTime.size() + 2);
    key.append(clientName).append(char(0xFF)).append(note).append(char(0xFF)).append(apptTime);
    return key;
}

inline QByteArray valueKey(const AppointmentStore &store, qsizetype i)
{
    return valueKey(store.utf8(AppointmentStore::ClientName, i),
                    store.utf8(AppointmentStore::Note, i),
                    store.utf8(AppointmentStore::ApptTime, i));
}
