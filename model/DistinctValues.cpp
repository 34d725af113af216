/*
 * Collects each distinct UTF-8 value of a store column once, in store order, then sorts the
 * decoded texts with QuickSort.
 */
#include "DistinctValues.h"

#include "QuickSort.h"

#include <QSet>

QStringList distinctValues(const StoreColumn &column)
{
    QStringList values;
    if (column.count() == 0)
        return values;
    // Until the first value is taken, the empty text counts as already seen.
    QSet<QByteArrayView> seen{QByteArrayView("")};
    bool emptyPlaceholder = true;
    for (qsizetype i = 1; i <= column.count(); ++i) {
        const QByteArrayView v = column.utf8(i);
        if (seen.contains(v))
            continue;
        if (emptyPlaceholder) {
            // The first real value drops the empty placeholder, so a later empty value is taken
            // once like any other.
            seen.clear();
            emptyPlaceholder = false;
        }
        seen.insert(v);
        values.append(QString::fromUtf8(v.data(), v.size()));
    }
    QuickSort(values, 1, values.size());
    return values;
}
