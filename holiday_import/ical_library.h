// Ical: libical (Debian's libical3), opened the first time a program reads
// or writes an iCalendar file rather than when it starts. libical pulls in
// ICU, whose loading and relocation cost more than the rest of a
// qorvel-cal run; the month, a day and `today` never need it.
//
// Given:    nothing
// Returns:  the functions of libical this program calls, by their own names
//           (Ical().icalcomponent_new_vevent()), with libical's own types
//           from <libical/ical.h>
// Notes:    The library is opened once per process, by the name it was
//           linked against at build time, and stays open. Throws
//           IcalUnavailable, naming the library and the loader's reason,
//           when it or one of its functions cannot be found.
#pragma once

#include <stdexcept>
#include <string>

#include <libical/ical.h>

struct IcalUnavailable : std::runtime_error {
  explicit IcalUnavailable(const std::string& message) : std::runtime_error(message) {}
};

// Every libical function the readers and writers of iCalendar call; a new
// one is added here.
#define QORVEL_ICAL_FUNCTIONS(X)        \
  X(icalcomponent_add_component)        \
  X(icalcomponent_add_property)         \
  X(icalcomponent_as_ical_string_r)     \
  X(icalcomponent_free)                 \
  X(icalcomponent_get_first_component)  \
  X(icalcomponent_get_first_property)   \
  X(icalcomponent_get_next_component)   \
  X(icalcomponent_isa)                  \
  X(icalcomponent_new_valarm)           \
  X(icalcomponent_new_vcalendar)        \
  X(icalcomponent_new_vevent)           \
  X(icaldurationtype_null_duration)     \
  X(icalmemory_free_buffer)             \
  X(icalparser_parse_string)            \
  X(icalproperty_as_ical_string_r)      \
  X(icalproperty_free)                  \
  X(icalproperty_get_duration)          \
  X(icalproperty_get_summary)           \
  X(icalproperty_get_value_as_string)   \
  X(icalproperty_new)                   \
  X(icalproperty_new_action)            \
  X(icalproperty_new_calscale)          \
  X(icalproperty_new_categories)        \
  X(icalproperty_new_description)       \
  X(icalproperty_new_dtstart)           \
  X(icalproperty_new_duration)          \
  X(icalproperty_new_prodid)            \
  X(icalproperty_new_summary)           \
  X(icalproperty_new_transp)            \
  X(icalproperty_new_trigger)           \
  X(icalproperty_new_uid)               \
  X(icalproperty_new_version)           \
  X(icalproperty_new_x)                 \
  X(icalproperty_set_description)       \
  X(icalproperty_set_summary)           \
  X(icalproperty_set_uid)               \
  X(icalproperty_set_value_from_string) \
  X(icalproperty_set_x_name)            \
  X(icaltime_add)                       \
  X(icaltime_as_ical_string)            \
  X(icaltime_from_timet_with_zone)      \
  X(icaltime_null_date)                 \
  X(icaltimezone_get_utc_timezone)      \
  X(icaltriggertype_from_int)

struct IcalLibrary {
#define QORVEL_ICAL_POINTER(name) decltype(&::name) name = nullptr;
  QORVEL_ICAL_FUNCTIONS(QORVEL_ICAL_POINTER)
#undef QORVEL_ICAL_POINTER
};

const IcalLibrary& Ical();
