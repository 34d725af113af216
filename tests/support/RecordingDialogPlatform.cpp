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
    const QString path = m_files.isEmpty() ? QString() : m_files.takeFirst();
    if (path.isEmpty())
        return false;
    returnFile(record, path);
    return true;
}

int RecordingDialogPlatform::PrintDlgA(PrintDialogRecord &record)
{
    prints.append(record);
    return m_printResults.isEmpty() ? 0 : m_printResults.takeFirst();
}

int RecordingDialogPlatform::GetShortPathNameA(const QString &longPath, QString &shortPath,
                                               int room)
{
    const QString answer = m_shortPaths.value(longPath);
    if (answer.isEmpty() || answer.size() > room)
        return 0;
    shortPath = answer;
    return int(answer.size());
}
