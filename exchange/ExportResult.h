#pragma once

#include <QString>

#include <functional>

class QIODevice;

// What an export did: the appointments written, those left out because their
// time text does not read as a date and time, and what went wrong (empty text
// on success).
struct ExportResult {
    qsizetype written = 0;
    qsizetype skipped = 0;
    QString error;

    // "Exported 12 appointments to "plans.ics"." with the ones left out, for the user.
    QString summary(const QString &destination) const;

    // Runs write on a new file at path that replaces the old one only when
    // write succeeded, so a failed export leaves the old file as it was. The
    // error names the file.
    [[nodiscard]] static ExportResult toFile(const QString &path,
                                             const std::function<ExportResult(QIODevice &)> &write);
};

// "1 appointment", "3 appointments".
QString countOf(qsizetype n, const char *singular, const char *plural);
