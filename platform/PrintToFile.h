#pragma once

#include "SafeSave.h"

#include <QString>
#include <QTemporaryDir>

#include <thread>

// A printout to a file that replaces the old file only when printing
// succeeded. Qt's PDF output does not say when a write fails, so the printer
// writes into a pipe instead; a thread passes every byte on to a SafeSave of
// the chosen file, which checks each write and commits only a whole file.
class PrintToFile
{
public:
    explicit PrintToFile(const QString &path);
    // A printout not finished is cancelled: the old file stays.
    ~PrintToFile();
    PrintToFile(const PrintToFile &) = delete;
    PrintToFile &operator=(const PrintToFile &) = delete;

    // Starts the file beside the chosen one and the pipe. Errors give the reason only.
    [[nodiscard]] QString start();
    // Where the printer is to write: a pipe with the chosen file's name.
    QString pipePath() const;
    // After the printer has closed its output: with keep, commits the file.
    [[nodiscard]] QString finish(bool keep);

private:
    void closeSpare();

    SafeSave m_file;
    QString m_name;
    QTemporaryDir m_folder;
    int m_read = -1;
    int m_spare = -1; // a writer of our own, so the pipe ends only when we say
    int m_readError = 0;
    std::thread m_reader;
};
