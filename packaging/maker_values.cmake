# The maker's values for the packaging files, read from chrome/maker_info.h
# (the one place the program keeps them):
#   QORVEL_MAKER_NAME, QORVEL_MAKER_URL, QORVEL_MAKER_EMAIL, QORVEL_MAINTAINER
# and the release date QORVEL_RELEASE_DATE (YYYY-MM-DD) written as the Debian
# changelog writes dates: QORVEL_RELEASE_DATE_RFC2822.

file(READ ${PROJECT_SOURCE_DIR}/chrome/maker_info.h maker_info)
foreach(field IN ITEMS LogoLine WebsiteUrl Email)
  if(NOT maker_info MATCHES "kMaker${field}\\[\\] = \"([^\"]+)\"")
    message(FATAL_ERROR "chrome/maker_info.h holds no kMaker${field}")
  endif()
  set(maker_${field} "${CMAKE_MATCH_1}")
endforeach()
set(QORVEL_MAKER_NAME "${maker_LogoLine}")
set(QORVEL_MAKER_URL "${maker_WebsiteUrl}")
set(QORVEL_MAKER_EMAIL "${maker_Email}")
set(QORVEL_MAINTAINER "${QORVEL_MAKER_NAME} <${QORVEL_MAKER_EMAIL}>")

# The weekday by Sakamoto's method (0 is Sunday); January and February
# count as months of the year before.
if(NOT QORVEL_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)$")
  message(FATAL_ERROR "QORVEL_RELEASE_DATE is not YYYY-MM-DD: ${QORVEL_RELEASE_DATE}")
endif()
set(release_year ${CMAKE_MATCH_1})
set(release_month ${CMAKE_MATCH_2})
set(release_day ${CMAKE_MATCH_3})
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR month_index "${release_month} - 1")
list(GET month_offsets ${month_index} offset)
list(GET month_names ${month_index} month_name)
set(y ${release_year})
if(release_month LESS 3)
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${release_day}) % 7")
list(GET weekday_names ${weekday} weekday_name)
set(QORVEL_RELEASE_DATE_RFC2822
    "${weekday_name}, ${release_day} ${month_name} ${release_year} 00:00:00 +0000")
