#pragma once

#include "AppointmentStore.h"
#include "TextMatcher.h"

#include <QDate>

#include <memory>
#include <vector>

// An appointment found, with what orders it.
struct FoundAppointment {
    qint32 dateKey = 0; // TimeText::packDate; 0 when the time text is not a date
    qint32 minute = -1; // minute of the day; -1 when the time text is not a date
    qsizetype storeIndex = 0;

    // Its date; only for one that has a date.
    QDate date() const;
};

// What a search found, shared with whoever shows it rather than copied.
using FoundAppointments = std::shared_ptr<const std::vector<FoundAppointment>>;

// Finds the appointments whose client name or note contains a text, ignoring
// case and accents, in date and time order (equal times in store order), with
// those whose time text is not a date last, in store order. The work goes in
// steps of a bounded size, so that a window can search between key presses;
// start() drops a search that is still running.
class AppointmentSearch
{
public:
    explicit AppointmentSearch(const AppointmentStore &store);

    // Empty text finds nothing, at once.
    void start(const QString &text);
    // Looks at up to `appointments` more appointments, or does a part of the
    // ordering of about as much work; true once finished.
    bool step(qsizetype appointments);
    // Finishes the search without a break.
    void run();
    bool finished() const { return m_finished; }
    // What the last finished search found; never null.
    const FoundAppointments &results() const { return m_results; }
    // Drops what was found and any search still running. Needed whenever the
    // store changes: the store indexes found may name other appointments then.
    void clear();

private:
    bool scan(qsizetype appointments);
    size_t runEnd(size_t run) const;
    qsizetype mergeRuns(size_t run);

    const AppointmentStore &m_store;
    TextMatcher m_matcher;
    // A text that contains the last one finds a part of what that found, in
    // the same order: only those appointments are looked at again.
    bool m_narrowing = false;
    qsizetype m_next = 0; // position in the store, or in m_results when narrowing
    std::vector<FoundAppointment> m_found;
    // Each scanning step sorts what it found into a run of m_found; then the
    // steps merge neighbouring runs, level by level, until one is left.
    std::vector<size_t> m_runs; // where each run starts
    size_t m_mergeAt = 0;       // the next pair to merge starts with this run
    std::vector<FoundAppointment> m_buffer;
    bool m_finished = true;
    FoundAppointments m_results;
    QString m_resultsNeedle; // folded text m_results were found for; empty: none
};
