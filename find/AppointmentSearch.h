#pragma once

#include "AppointmentStore.h"
#include "TextMatcher.h"

#include <QDate>

#include <vector>

// An appointment found, with what orders it.
struct FoundAppointment {
    qint32 dateKey = 0; // TimeText::packDate; 0 when the time text is not a date
    qint32 minute = -1; // minute of the day; -1 when the time text is not a date
    qsizetype storeIndex = 0;

    // Its date; only for one that has a date.
    QDate date() const;
};

// Finds the appointments whose client name or note contains a text, ignoring
// case and accents, in date and time order (equal times in store order), with
// those whose time text is not a date last, in store order. The work goes in
// steps of a given size, so that a window can search between key presses;
// start() drops a search that is still running.
class AppointmentSearch
{
public:
    explicit AppointmentSearch(const AppointmentStore &store);

    // Empty text finds nothing, at once.
    void start(const QString &text);
    // Looks at up to `appointments` more appointments; true once finished.
    bool step(qsizetype appointments);
    // Finishes the search without a break.
    void run();
    bool finished() const { return m_finished; }
    // What the last finished search found.
    const std::vector<FoundAppointment> &results() const { return m_results; }
    // Drops what was found, whose store indexes may now name other
    // appointments; start again after it.
    void storeChanged();

private:
    void addRun(size_t start);
    void mergeLastRuns();
    qsizetype runLength(size_t run) const;

    const AppointmentStore &m_store;
    TextMatcher m_matcher;
    // A text that contains the last one finds a part of what that found, in
    // the same order: only those appointments are looked at again.
    bool m_narrowing = false;
    qsizetype m_next = 0; // position in the store, or in m_results when narrowing
    std::vector<FoundAppointment> m_found;
    // Where each sorted run of m_found starts, each run longer than the next.
    std::vector<size_t> m_runs;
    bool m_finished = true;
    std::vector<FoundAppointment> m_results;
    QString m_resultsNeedle; // folded text m_results were found for; empty: none
};
