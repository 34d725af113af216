/*
 * Sets libical's error handling once per process and copies a component's text out of libical's
 * own buffer.
 */
#include "LibIcal.h"

#include <mutex>

namespace LibIcal {

void init()
{
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

QByteArray text(icalcomponent *component)
{
    char *text = icalcomponent_as_ical_string_r(component);
    QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}

} // namespace LibIcal
