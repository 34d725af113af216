#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Values are kept whole however long they are, but what the windows and the
// report show of one is cut: laying out text of millions of characters can
// take minutes or exhaust memory. A cut text ends in "…".
namespace DisplayText {

inline constexpr qsizetype Limit = 4096;

QString cut(QStringView text, qsizetype limit = Limit);
// The same for a UTF-8 value, without decoding more of it than is shown.
QString cut(QByteArrayView utf8, qsizetype limit = Limit);

} // namespace DisplayText
