/*
 * Stands in for the program's dialog calls. Each call records its argument, then takes the next
 * queued answer, and a missing answer means cancel.
 */
#include "RecordingDialogPlatform.h"

bool RecordingDialogPlatform::GetOpenFileNameA(OpenFileNameRecord &record)
{
    opens.append(record);
    return answerFile(record);
}

bool RecordingDialogPlatform::GetSaveFileNameA(OpenFileNameRecord &record)
{
    saves.append(record);
    return answerFile(record);
}

bool RecordingDialogPlatform::answerFile(OpenFileNameRecord &record)
{
    // An empty queue and a queued empty path both cancel, and in either case the record gets no
    // file.
    const QString path = m_files.isEmpty() ? QString() : m_files.takeFirst();
    if (path.isEmpty())
        return false;
    returnFile(record, path);
    return true;
}

int RecordingDialogPlatform::PrintDlgA(PrintDialogRecord &record)
{
    prints.append(record);
    if (m_printResults.isEmpty())
        return 0;
    const auto [result, choose] = m_printResults.takeFirst();
    if (result == 1 && choose)
        choose();
    return result;
}

int RecordingDialogPlatform::GetShortPathNameA(const QString &longPath, QString &shortPath,
                                               int room)
{
    const QString answer = m_shortPaths.value(longPath);
    // A short form longer than room is refused like a missing one: with room 8, an 11-character
    // answer returns 0.
    if (answer.isEmpty() || answer.size() > room)
        return 0;
    shortPath = answer;
    return int(answer.size());
}
