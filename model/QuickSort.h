#pragma once

#include <QtGlobal>

#include <functional>
#include <random>
#include <utility>

// The program's one sort: an in-place quicksort with a randomly drawn pivot.
// Bounds are 1-based and inclusive: QuickSort(list, 1, n) sorts the first n
// entries (list[0] to list[n - 1]); a range of one entry or none is left as
// it is. Text sorts by character code, so "" < "Ann" < "Anna" < "Zed" < "adam".
// The generator is seeded the same on every call; no result depends on the
// pivots drawn unless equal entries must keep an order, which quicksort does
// not promise.
template <typename Container, typename Less = std::less<>>
void QuickSort(Container &list, qsizetype lo, qsizetype hi, Less less = Less())
{
    std::minstd_rand random(20011);
    auto at = [&list](qsizetype i) -> auto &
    {
        return list[i - 1];
    };

    while (lo < hi) {
        const qsizetype p = std::uniform_int_distribution<qsizetype>(lo, hi)(random);
        auto pivot = std::move(at(p));
        qsizetype i = hi; // scans down
        qsizetype j = lo; // scans up
        qsizetype hole = p;
        while (j < i) {
            if (hole != j)
                at(hole) = std::move(at(j));
            while (i > j && !less(at(i), pivot))
                --i;
            if (i == j) {
                hole = j;
                break;
            }
            at(j) = std::move(at(i));
            hole = i;
            ++j;
            while (j < i && less(at(j), pivot))
                ++j;
        }
        at(hole) = std::move(pivot);
        // Recurse into the smaller side and loop over the larger, so the stack
        // stays shallow however the pivots fall.
        if (hole - lo < hi - hole) {
            QuickSort(list, lo, hole - 1, less);
            lo = hole + 1;
        } else {
            QuickSort(list, hole + 1, hi, less);
            hi = hole - 1;
        }
    }
}
