#pragma once

#include "DialogPlatform.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

// Answers the dialogs at once from answers a test set beforehand, and keeps
// every record it was given. Without a set answer a file dialog and a print
// dialog are cancelled, and no path has a short form.
class RecordingDialogPlatform : public DialogPlatform
{
public:
    bool GetOpenFileNameA(OpenFileNameRecord &record) override;
    bool GetSaveFileNameA(OpenFileNameRecord &record) override;
    int PrintDlgA(PrintDialogRecord &record) override;
    int GetShortPathNameA(const QString &longPath, QString &shortPath, int room) override;

    // The next file dialog confirms this path; empty text cancels it.
    void setNextFile(const QString &path) { m_files.append(path); }
    // What the next print or print-setup dialog returns; when it is 1, choose
    // runs first, as the user's choices in the dialog (the real dialogs set
    // up the program's one printer).
    void setNextPrintResult(int result, std::function<void()> choose = {})
    {
        m_printResults.append({result, std::move(choose)});
    }
    void setShortPath(const QString &longPath, const QString &shortPath)
    {
        m_shortPaths.insert(longPath, shortPath);
    }

    // Every file dialog as it was given, before the answer was filled in.
    QList<OpenFileNameRecord> opens;
    QList<OpenFileNameRecord> saves;
    QList<PrintDialogRecord> prints;

private:
    bool answerFile(OpenFileNameRecord &record);

    QStringList m_files;
    QList<std::pair<int, std::function<void()>>> m_printResults;
    QHash<QString, QString> m_shortPaths;
};
