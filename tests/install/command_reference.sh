#!/usr/bin/env bash
# Checks that a manual page or a shell completion script covers qorvel-cal:
# every command, option, option value and positional argument that
# `qorvel-cal --help` and each command's --help list.
#
# Usage: command_reference.sh man|bash|zsh|fish QORVEL_CAL FILE
#   man   FILE is the manual page source; each command's options, values and
#         arguments must appear in its subsection (.SS "qorvel-cal" or
#         .SS "qorvel-cal COMMAND"); options may also be under COMMON OPTIONS.
#   bash  FILE is sourced after bash-completion; completing "-" after each
#         command, the commands, and each option's values must offer exactly
#         what --help lists.
#   fish  the same, through fish's `complete -C`.
#   zsh   FILE must parse; each command's options and values must appear in
#         its branch "(COMMAND)" ... ";;", the month view's before "case".
# Exit status 0 when covered; otherwise 1 after naming everything missing.
set -euo pipefail
kind=$1 cal=$2 file=$3
failures=0
fail() {
  echo "$kind: $*" >&2
  failures=$((failures + 1))
}

# help_items [COMMAND]: one line per item of the command's --help:
# "option NAME", "value OPTION VALUE", "positional NAME" or "command NAME".
help_items() {
  "$cal" ${1:+"$1"} --help | awk '
    /^[A-Za-z][A-Za-z ]*:$/ { section = $0; next }
    section == "Options:" && /^  -/ {
      n = split($1, names, ",")
      for (i = 1; i <= n; i++) print "option " names[i]
      if (match($0, /\{[^}]*\}/)) {
        m = split(substr($0, RSTART + 1, RLENGTH - 2), values, ",")
        for (j = 1; j <= m; j++) print "value " names[n] " " values[j]
      }
    }
    section == "Positionals:" && /^  [A-Z]/ { print "positional " $1 }
    section == "Subcommands:" && /^  [a-z]/ { print "command " $1 }'
}

top_items=$(help_items)
commands=$(awk '$1 == "command" { print $2 }' <<<"$top_items")
[ -n "$commands" ] || fail "qorvel-cal --help lists no commands"
items_of() { if [ -z "$1" ]; then echo "$top_items"; else help_items "$1"; fi; }
label() { echo "qorvel-cal${1:+ $1}"; }
# Whole words only: "-o" is not found inside "--output".
contains_word() { grep -Eq -- "(^|[^A-Za-z0-9_-])$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$2")([^A-Za-z0-9_-]|$)" <<<"$1"; }

# The manual page source with the escapes that matter here undone.
plain_man() {
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(aq/'"'"'/g' -e 's/\\&//g' "$file"
}
# man_section HEADING: the lines of the .SS or .SH section called HEADING.
man_section() {
  plain_man | awk -v want="$1" '
    /^\.S[HS] / { heading = substr($0, 5); gsub(/"/, "", heading); inside = (heading == want); next }
    inside'
}

check_man() {
  local common command section kind_ name rest
  common=$(man_section "COMMON OPTIONS")
  for command in "" $commands; do
    section=$(man_section "$(label "$command")")
    if [ -z "$section" ]; then
      fail "no subsection .SS \"$(label "$command")\""
      continue
    fi
    while read -r kind_ name rest; do
      case $kind_ in
        option) contains_word "$section" "$name" || contains_word "$common" "$name" ||
          fail "$(label "$command"): option $name is not described" ;;
        value) contains_word "$section" "$rest" || fail "$(label "$command"): value $rest of $name is not described" ;;
        positional) contains_word "$section" "$name" || fail "$(label "$command"): argument $name is not described" ;;
      esac
    done < <(items_of "$command")
  done
}

# complete_bash WORD...: what bash completion offers for the last word.
complete_bash() {
  local main
  main="$(pkg-config --variable=datadir bash-completion)/bash-completion/bash_completion"
  bash -c '
    source "$1"; source "$2"; shift 2
    function=$(complete -p qorvel-cal 2>/dev/null | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
    [ -n "$function" ] || { echo "qorvel-cal has no completion function" >&2; exit 1; }
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    "$function" qorvel-cal "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$main" "$file" qorvel-cal "$@" | sort -u
}

# complete_fish WORD...: what fish offers for the last word.
complete_fish() {
  local line="qorvel-cal $*"
  fish --no-config -c "source '$file'; complete -C '$line'" | cut -f1 | sort -u
}

# expect_offers WHAT EXPECTED OFFERED: the two sorted lists are equal.
expect_offers() {
  if [ "$2" != "$3" ]; then
    fail "$1: offers [$(echo $3)], --help lists [$(echo $2)]"
  fi
}

check_functional() {
  local complete=$1 command options values option
  expect_offers "commands" "$(sort <<<"$commands")" "$($complete '')"
  for command in "" $commands; do
    options=$(items_of "$command" | awk '$1 == "option" { print $2 }' | sort -u)
    expect_offers "$(label "$command") -" "$options" "$($complete ${command:+"$command"} -)"
    for option in $(items_of "$command" | awk '$1 == "value" { print $2 }' | sort -u); do
      values=$(items_of "$command" | awk -v o="$option" '$1 == "value" && $2 == o { print $3 }' | sort -u)
      expect_offers "$(label "$command") $option" "$values" "$($complete ${command:+"$command"} "$option" '')"
    done
  done
}

check_zsh() {
  local command block kind_ name rest
  zsh -n "$file" || fail "$file does not parse"
  for command in "" $commands; do
    if [ -z "$command" ]; then
      block=$(sed -n '1,/^case /p' "$file")
    else
      block=$(awk -v c="($command)" '$1 == c { inside = 1 } inside; inside && /;;/ { exit }' "$file")
    fi
    if [ -z "$block" ]; then
      fail "no branch ($command)"
      continue
    fi
    while read -r kind_ name rest; do
      case $kind_ in
        # -h and --help come from the array "help" in every branch.
        option) [[ $name == -h || $name == --help ]] && grep -q '\$help' <<<"$block" && continue
          grep -Fq -- "'$name" <<<"$block" || grep -Fq -- "'(- *)$name" <<<"$block" ||
          fail "$(label "$command"): option $name is not offered" ;;
        value) contains_word "$block" "$rest" || fail "$(label "$command"): value $rest of $name is not offered" ;;
      esac
    done < <(items_of "$command")
  done
}

case $kind in
  man) check_man ;;
  bash) check_functional complete_bash ;;
  fish) check_functional complete_fish ;;
  zsh) check_zsh ;;
  *) echo "usage: $0 man|bash|zsh|fish QORVEL_CAL FILE" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ]
