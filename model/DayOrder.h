#pragma once

#include <QtGlobal>

// The day order as one number: by date, then by time of day, then by a rank
// that follows store order (the store index, or the day position among the
// appointments of one date). An appointment without a date comes after every
// date. Listings, exports and searches sort these numbers, so that one
// comparison orders two appointments and equal times keep store order.
namespace DayOrder {

inline constexpr int RankBits = 30;   // ranks below 2^30
inline constexpr int MinuteBits = 11; // minutes of the day below 2048
inline constexpr int DateBits = 64 - MinuteBits - RankBits;

// dateKey as TimeText::packDate, 0 when the time text is not a date; minute
// of the day, -1 when it is not a time.
constexpr quint64 key(int dateKey, int minute, qsizetype rank)
{
    const quint64 date = dateKey == 0 ? (quint64(1) << DateBits) - 1 : quint64(dateKey);
    return date << (MinuteBits + RankBits) | quint64(minute & ((1 << MinuteBits) - 1)) << RankBits |
           quint64(rank);
}

constexpr qsizetype rank(quint64 key)
{
    return qsizetype(key & ((quint64(1) << RankBits) - 1));
}

} // namespace DayOrder
