# fish completion for qorvel-cal, the Qorvel calendar in a terminal.
# Every option and command of `qorvel-cal --help` and of each command's
# --help is offered here; tests/install checks it.

set -l commands day terms moons export ics print workday workdays anniversaries almanac uncertain holidays today upcoming
set -l month_view "not __fish_seen_subcommand_from $commands"

complete -c qorvel-cal -f
complete -c qorvel-cal -s h -l help -d 'Print the help and exit'

complete -c qorvel-cal -n $month_view -a day -d 'What the panel says of a date and time'
complete -c qorvel-cal -n $month_view -a terms -d 'The 24 solar terms of a year'
complete -c qorvel-cal -n $month_view -a moons -d 'The phases of the Moon in a year'
complete -c qorvel-cal -n $month_view -a export -d 'One row per day of a range'
complete -c qorvel-cal -n $month_view -a ics -d 'An iCalendar file of a year'
complete -c qorvel-cal -n $month_view -a print -d 'A year or a month on a page, as PDF, PNG or SVG'
complete -c qorvel-cal -n $month_view -a workday -d 'Whether a day is a working day'
complete -c qorvel-cal -n $month_view -a workdays -d 'The working days of a range'
complete -c qorvel-cal -n $month_view -a anniversaries -d "The user's anniversaries of a year"
complete -c qorvel-cal -n $month_view -a almanac -d 'The almanac page of a day'
complete -c qorvel-cal -n $month_view -a uncertain -d 'The lunar month starts Delta T could move'
complete -c qorvel-cal -n $month_view -a holidays -d 'The holiday arrangement: import, update, source, status, list, export'
complete -c qorvel-cal -n $month_view -a today -d 'One line about today'
complete -c qorvel-cal -n $month_view -a upcoming -d 'What comes in the next days'
complete -c qorvel-cal -n $month_view -l version -d 'Print the version and exit'
complete -c qorvel-cal -n $month_view -s g -d 'Add the stem-branch pair of each day'
complete -c qorvel-cal -n $month_view -s o -d 'Add the officer of each day'
complete -c qorvel-cal -n $month_view -s M -l monday -d 'Start the weeks on Monday'
complete -c qorvel-cal -n $month_view -s w -l week-numbers -d 'Add the ISO week numbers'
complete -c qorvel-cal -n $month_view -l json -d 'Print JSON'
complete -c qorvel-cal -n $month_view -l color -x -a 'auto always never' -d 'When to colour the output'

complete -c qorvel-cal -n '__fish_seen_subcommand_from day' -l lunar -d 'Read DATE as a lunar date'
complete -c qorvel-cal -n '__fish_seen_subcommand_from day' -l leap -d 'The lunar month is a leap month'
complete -c qorvel-cal -n '__fish_seen_subcommand_from day terms moons uncertain' -l json -d 'Print JSON'
complete -c qorvel-cal -n '__fish_seen_subcommand_from day terms moons' -l tz -x -d 'Show the moments in this time zone (IANA name or local)'
complete -c qorvel-cal -n '__fish_seen_subcommand_from export' -l format -x -a 'tsv json' -d 'The output format'
complete -c qorvel-cal -n '__fish_seen_subcommand_from export ics holidays' -l output -r -F -d 'Write to this file'
complete -c qorvel-cal -n '__fish_seen_subcommand_from workdays' -l list -d 'Then each working day'
complete -c qorvel-cal -l script -x -a 'hans hant hk tw' -d 'The script of the texts'
complete -c qorvel-cal -n "$month_view; or __fish_seen_subcommand_from day export ics print workday workdays holidays today upcoming" -l region -x -a 'CN HK MO TW SG MY' -d 'The region whose days off are shown'
complete -c qorvel-cal -n '__fish_seen_subcommand_from ics' -l anniversaries -x -d 'Add the anniversaries of FROM_YEAR to TO_YEAR'
complete -c qorvel-cal -n '__fish_seen_subcommand_from ics' -l remind -x -d 'An alarm this many days ahead'
complete -c qorvel-cal -n '__fish_seen_subcommand_from anniversaries almanac today upcoming' -l json -d 'Print JSON'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l months -d 'The twelve month pages in one PDF'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -s o -l output -r -F -d 'Write to this file'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l format -x -a 'pdf png svg' -d 'The file format'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l paper -x -a 'a4 letter a3' -d 'The paper size'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l landscape -d 'The paper on its side'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -s M -l monday -d 'Start the weeks on Monday'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l pairs -d 'A month page: add the stem-branch pair of each day'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l officers -d 'A month page: add the officer of each day'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l anniversaries -d 'Mark your anniversaries and name them'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l advice -d 'A month page: add the first words of the advice of each day'
complete -c qorvel-cal -n '__fish_seen_subcommand_from print' -l pixel-ratio -x -d 'PNG: pixels per CSS pixel, 1 to 8'
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays; and not __fish_seen_subcommand_from import update source status list export' -a 'import update source status list export' -d 'What to do'
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays; and __fish_seen_subcommand_from import' -F
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays' -l dry-run -d 'Print what an import or update would change'
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays' -l from -x -d 'Update: fetch from this address this time'
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays' -l yes -d 'Update: write the changes without asking'
complete -c qorvel-cal -n '__fish_seen_subcommand_from holidays' -l format -x -a 'json tsv ics' -d 'The export format'
complete -c qorvel-cal -n '__fish_seen_subcommand_from today' -l format -x -d 'The line, with fields in braces'
