# bash completion for qorvel-cal, the Qorvel calendar in a terminal.
# Every option and command of `qorvel-cal --help` and of each command's
# --help is offered here; tests/install checks it.

_qorvel_cal() {
  local cur prev words cword split
  _init_completion -s || return

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      day | terms | moons | export | ics | print | workday | workdays | anniversaries | almanac | uncertain | holidays | today | upcoming)
        command=${words[i]}
        break
        ;;
    esac
  done

  case $prev in
    --color)
      mapfile -t COMPREPLY < <(compgen -W 'auto always never' -- "$cur")
      return
      ;;
    --format)
      if [[ $command == holidays ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'json tsv ics' -- "$cur")
      elif [[ $command == export ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'tsv json' -- "$cur")
      elif [[ $command == print ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'pdf png svg' -- "$cur")
      fi
      return
      ;;
    --script)
      mapfile -t COMPREPLY < <(compgen -W 'hans hant hk tw' -- "$cur")
      return
      ;;
    --region)
      mapfile -t COMPREPLY < <(compgen -W 'CN HK MO TW SG MY' -- "$cur")
      return
      ;;
    --output)
      _filedir
      return
      ;;
    -o)
      # The month view's -o is a flag (the officers); print's names the file.
      if [[ $command == print ]]; then
        _filedir
        return
      fi
      ;;
    --paper)
      mapfile -t COMPREPLY < <(compgen -W 'a4 letter a3' -- "$cur")
      return
      ;;
    --pixel-ratio)
      return
      ;;
    --tz)
      local zones
      zones=$(cd /usr/share/zoneinfo 2>/dev/null && find . -type f -name '[A-Z]*' | sed 's|^\./||')
      mapfile -t COMPREPLY < <(compgen -W "local $zones" -- "$cur")
      return
      ;;
  esac
  $split && return

  local options
  case $command in
    day) options='-h --help --lunar --leap --json --tz --region' ;;
    terms | moons) options='-h --help --json --tz' ;;
    uncertain) options='-h --help --json' ;;
    export) options='-h --help --format --output --region' ;;
    ics) options='-h --help --output --anniversaries --remind --region' ;;
    print) options='-h --help --months -o --output --format --paper --landscape -M --monday --pairs --officers --anniversaries --advice --pixel-ratio --region' ;;
    anniversaries | almanac) options='-h --help --json' ;;
    workday) options='-h --help --region' ;;
    workdays) options='-h --help --list --region' ;;
    holidays) options='-h --help --dry-run --format --output --region --from --yes' ;;
    today) options='-h --help --format --json --region' ;;
    upcoming) options='-h --help --json --region' ;;
    *) options='-h --help --version -g -o -M --monday -w --week-numbers --json --color --region' ;;
  esac
  options+=' --script'  # every command takes it

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  elif [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W 'day terms moons export ics print workday workdays anniversaries almanac uncertain holidays today upcoming' -- "$cur")
  elif [[ $command == holidays && ${words[cword - 1]} == holidays ]]; then
    mapfile -t COMPREPLY < <(compgen -W 'import update source status list export' -- "$cur")
  elif [[ $command == holidays && $prev == --from ]]; then
    return  # an address: nothing to offer
  elif [[ $command == holidays ]]; then
    _filedir
  fi
}
complete -F _qorvel_cal qorvel-cal
