#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QIODevice;

// What an export did: the appointments written, those left out because their
// time text does not read as a date and time, and what went wrong (empty text
// on success).
struct ExportResult {
    Q_DECLARE_TR_FUNCTIONS(ExportResult)

public:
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

// "1 appointment", "3 appointments": one's own text for one, else the plural
// text with %n, in the user's language with its plural forms. Both are marked
// with QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP in the context "Count".
QString countOf(qsizetype n, const char *one, const char *many);
