#pragma once

#include <libical/ical.h>

#include <QByteArray>

#include <memory>

// What this library needs around libical's C interface: components that free
// themselves, their text, and one set-up before the first call.
namespace LibIcal {

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Makes libical report malformed data instead of aborting; safe to call often.
void init();

// The component as iCalendar text: escaped, folded, lines ended by CR LF.
QByteArray text(icalcomponent *component);

} // namespace LibIcal
