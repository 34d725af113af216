/*
 * Searches in bounded steps. start() resets the state. Each step() scans a slice of the store, or
 * of the last results when narrowing, and sorts that slice's matches into its own run of m_found.
 * Once scanning is done, later steps merge neighbouring runs pairwise, within the same budget,
 * until one sorted run remains. That run becomes the shared results. Narrowing reuses the earlier
 * results, because a needle containing the old one can only match among them.
 */
#include "AppointmentSearch.h"

#include "DayOrder.h"
#include "QuickSort.h"
#include "TimeText.h"

#include <algorithm>
#include <limits>

namespace {

bool listedBefore(const FoundAppointment &a, const FoundAppointment &b)
{
    // storeIndex is the last part of the key, so appointments at equal times keep their store
    // order.
    return DayOrder::key(a.dateKey, a.minute, a.storeIndex) <
           DayOrder::key(b.dateKey, b.minute, b.storeIndex);
}

const FoundAppointments &nothingFound()
{
    // One shared empty vector lets results() never be null without allocating on every clear.
    static const FoundAppointments none = std::make_shared<std::vector<FoundAppointment>>();
    return none;
}

} // namespace

QDate FoundAppointment::date() const
{
    const int month = TimeText::packedMonth(dateKey);
    // The packed month holds year times 16 plus month: 32389 gives year 2024 and month 5.
    return QDate(month / 16, month % 16, TimeText::packedDay(dateKey));
}

AppointmentSearch::AppointmentSearch(const AppointmentStore &store)
    : m_store(store)
    , m_results(nothingFound())
{}

void AppointmentSearch::start(const QString &text)
{
    m_matcher = TextMatcher(text);
    const QString &needle = m_matcher.needle();
    // Narrows only when there are finished results and the new folded needle contains the needle
    // they were found for.
    m_narrowing = !m_resultsNeedle.isEmpty() && needle.contains(m_resultsNeedle);
    m_next = 0;
    m_found.clear();
    m_runs.clear();
    m_mergeAt = 0;
    m_finished = needle.isEmpty();
    if (m_finished)
        clear();
}

bool AppointmentSearch::step(qsizetype appointments)
{
    if (m_finished)
        return true;
    if (scan(appointments))
        return false;
    // The budget counts the appointments in both merged runs. m_mergeAt wraps to 0 when no pair
    // follows it, which starts the next level. With runs A, B and C, A and B merge, C has no
    // partner, and the next merge joins AB with C.
    for (qsizetype merged = 0; m_runs.size() > 1 && merged < appointments;) {
        if (m_mergeAt + 1 >= m_runs.size())
            m_mergeAt = 0;
        merged += mergeRuns(m_mergeAt++);
    }
    if (m_runs.size() > 1)
        return false;
    // m_found is reset after the move because a moved-from vector's state is unspecified.
    m_results = std::make_shared<const std::vector<FoundAppointment>>(std::move(m_found));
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

void AppointmentSearch::clear()
{
    m_results = nothingFound();
    m_resultsNeedle.clear();
    m_finished = true;
}

// True when there was something left to look at.
bool AppointmentSearch::scan(qsizetype appointments)
{
    const std::vector<FoundAppointment> &candidates = *m_results;
    const qsizetype total = m_narrowing ? qsizetype(candidates.size()) : m_store.count();
    if (m_next >= total)
        return false;
    // Taking the minimum keeps end within total and avoids overflow when run() passes the largest
    // qsizetype.
    const qsizetype end = m_next + std::min(appointments, total - m_next);
    const size_t runStart = m_found.size();
    for (; m_next < end; ++m_next) {
        // Store indexes start at 1 here: position 0 reads appointment 1.
        const qsizetype i = m_narrowing ? candidates[size_t(m_next)].storeIndex : m_next + 1;
        if (!m_matcher.matches(m_store.utf8(AppointmentStore::ClientName, i)) &&
            !m_matcher.matches(m_store.utf8(AppointmentStore::Note, i)))
            continue;
        if (m_narrowing)
            m_found.push_back(candidates[size_t(m_next)]);
        else
            m_found.push_back({m_store.dateKey(i), m_store.minuteOfDay(i), i});
    }
    // What narrowing keeps is in order already.
    if (!m_narrowing && runStart < m_found.size()) {
        QuickSort(m_found, qsizetype(runStart) + 1, qsizetype(m_found.size()), listedBefore);
        // A run is recorded only when this step found something, so steps with no match add no
        // empty runs.
        m_runs.push_back(runStart);
    }
    return true;
}

size_t AppointmentSearch::runEnd(size_t run) const
{
    return run + 1 < m_runs.size() ? m_runs[run + 1] : m_found.size();
}

// Merges a run with the one after it, through a buffer kept from merge to
// merge; returns how many appointments the two held.
qsizetype AppointmentSearch::mergeRuns(size_t run)
{
    const auto first = m_found.begin() + qsizetype(m_runs[run]);
    const auto middle = m_found.begin() + qsizetype(m_runs[run + 1]);
    const auto last = m_found.begin() + qsizetype(runEnd(run + 1));
    // Only the first run is copied out. The output position never passes the next unread item of
    // the second run, so writing in place loses nothing.
    m_buffer.assign(first, middle);
    auto out = first;
    auto second = middle;
    for (auto a = m_buffer.cbegin(); a != m_buffer.cend(); ++out) {
        // On a tie the buffered, earlier run goes first.
        if (second != last && listedBefore(*second, *a))
            *out = *second++;
        else
            *out = *a++;
    }
    // The rest of the second run is in its place already.
    m_runs.erase(m_runs.begin() + qsizetype(run) + 1);
    return last - first;
}
