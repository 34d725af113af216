#include "AppointmentSearch.h"

#include "QuickSort.h"
#include "TimeText.h"

#include <algorithm>
#include <limits>

namespace {

bool listedBefore(const FoundAppointment &a, const FoundAppointment &b)
{
    // Appointments without a date come last.
    if ((a.dateKey == 0) != (b.dateKey == 0))
        return b.dateKey == 0;
    if (a.dateKey != b.dateKey)
        return a.dateKey < b.dateKey;
    if (a.minute != b.minute)
        return a.minute < b.minute;
    return a.storeIndex < b.storeIndex;
}

} // namespace

QDate FoundAppointment::date() const
{
    const int month = TimeText::packedMonth(dateKey);
    return QDate(month / 16, month % 16, TimeText::packedDay(dateKey));
}

AppointmentSearch::AppointmentSearch(const AppointmentStore &store)
    : m_store(store)
{}

void AppointmentSearch::start(const QString &text)
{
    m_matcher = TextMatcher(text);
    const QString &needle = m_matcher.needle();
    m_narrowing = !m_resultsNeedle.isEmpty() && needle.contains(m_resultsNeedle);
    m_next = 0;
    m_found.clear();
    m_runs.clear();
    m_finished = needle.isEmpty();
    if (m_finished) {
        m_results.clear();
        m_resultsNeedle.clear();
    }
}

bool AppointmentSearch::step(qsizetype appointments)
{
    if (m_finished)
        return true;
    const qsizetype total = m_narrowing ? qsizetype(m_results.size()) : m_store.count();
    const qsizetype end = m_next + std::min(appointments, total - m_next);
    const size_t runStart = m_found.size();
    for (; m_next < end; ++m_next) {
        const qsizetype i = m_narrowing ? m_results[size_t(m_next)].storeIndex : m_next + 1;
        if (!m_matcher.matches(m_store.utf8(AppointmentStore::ClientName, i)) &&
            !m_matcher.matches(m_store.utf8(AppointmentStore::Note, i)))
            continue;
        if (m_narrowing)
            m_found.push_back(m_results[size_t(m_next)]);
        else
            m_found.push_back({m_store.dateKey(i), m_store.minuteOfDay(i), i});
    }
    if (!m_narrowing)
        addRun(runStart);
    if (m_next < total)
        return false;
    while (m_runs.size() > 1)
        mergeLastRuns();
    m_results = std::move(m_found);
    m_found = {};
    m_resultsNeedle = m_matcher.needle();
    m_finished = true;
    return true;
}

void AppointmentSearch::run()
{
    while (!step(std::numeric_limits<qsizetype>::max())) {
    }
}

void AppointmentSearch::storeChanged()
{
    m_results.clear();
    m_resultsNeedle.clear();
    m_finished = true;
}

// Each step sorts what it found; runs are merged as they come, like the
// digits of a binary counter, so no step sorts or merges more than about
// everything found so far, and a broad search never stops the window for
// one long sort at its end.
void AppointmentSearch::addRun(size_t start)
{
    if (start == m_found.size())
        return;
    QuickSort(m_found, qsizetype(start) + 1, qsizetype(m_found.size()), listedBefore);
    m_runs.push_back(start);
    while (m_runs.size() > 1 && runLength(m_runs.size() - 2) <= runLength(m_runs.size() - 1))
        mergeLastRuns();
}

void AppointmentSearch::mergeLastRuns()
{
    const auto first = m_found.begin() + qsizetype(m_runs[m_runs.size() - 2]);
    const auto middle = m_found.begin() + qsizetype(m_runs.back());
    std::inplace_merge(first, middle, m_found.end(), listedBefore);
    m_runs.pop_back();
}

qsizetype AppointmentSearch::runLength(size_t run) const
{
    const size_t end = run + 1 < m_runs.size() ? m_runs[run + 1] : m_found.size();
    return qsizetype(end - m_runs[run]);
}
