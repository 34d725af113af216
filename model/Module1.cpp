/*
 * Implements the save-state signal and hands month names to Calendar.
 */
#include "Module1.h"

#include "Calendar.h"

Module1::Module1(QObject *parent)
    : QObject(parent)
{}

void Module1::UpdateSaveCommands()
{
    // Listeners receive the flag itself, true while changes are unsaved.
    Q_EMIT saveCommandsUpdated(blnModified);
}

void Module1::setModified(bool modified)
{
    blnModified = modified;
    UpdateSaveCommands();
}

QString Module1::GetMonthName(qint32 month)
{
    return Calendar::monthName(month);
}
