# bash completion for qorvel-cal, the Qorvel calendar in a terminal.
# Every option and command of `qorvel-cal --help` and of each command's
# --help is offered here; tests/install checks it.

_qorvel_cal() {
  local cur prev words cword split
  _init_completion -s || return

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      day | terms | moons | export | ics | workday | workdays | anniversaries)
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
      mapfile -t COMPREPLY < <(compgen -W 'tsv json' -- "$cur")
      return
      ;;
    --script)
      mapfile -t COMPREPLY < <(compgen -W 'hans hant hk tw' -- "$cur")
      return
      ;;
    --output)
      _filedir
      return
      ;;
  esac
  $split && return

  local options
  case $command in
    day) options='-h --help --lunar --leap --json' ;;
    terms | moons) options='-h --help --json' ;;
    export) options='-h --help --format --output' ;;
    ics) options='-h --help --output --anniversaries --remind' ;;
    anniversaries) options='-h --help --json' ;;
    workday) options='-h --help' ;;
    workdays) options='-h --help --list' ;;
    *) options='-h --help --version -g -o -M --monday -w --week-numbers --json --color' ;;
  esac
  options+=' --script'  # every command takes it

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  elif [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W 'day terms moons export ics workday workdays anniversaries' -- "$cur")
  fi
}
complete -F _qorvel_cal qorvel-cal
