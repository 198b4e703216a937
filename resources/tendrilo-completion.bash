# bash completion for tendrilo: the commands, their options, and the kind names, which the
# program itself lists (tendrilo kinds), so they always match the catalogue it was built with
# and the language it speaks.

# The words of a space-separated list that start with the word being completed ($cur and IFS
# are _tendrilo's).
_tendrilo_reply() {
    COMPREPLY=($(compgen -W "${1// /$'\n'}" -- "$cur"))
}

# The kind names that PROGRAM takes for `kinds ARGS…`, one a line: those of the user's language,
# then the Chinese ones, which it takes in every language and lists in the C locale.
_tendrilo_kinds() {
    local program=$1 name
    shift
    local -A seen=()
    while IFS= read -r name; do
        [[ -n $name && -z ${seen[$name]} ]] || continue
        seen[$name]=1
        printf '%s\n' "$name"
    done < <(
        "$program" kinds "$@" 2>/dev/null
        LANGUAGE= LC_ALL=C.UTF-8 "$program" kinds "$@" 2>/dev/null
    )
}

_tendrilo_files() {
    COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
}

_tendrilo() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=$1 commands="forecast steal list friends export kinds help"
    # Kind names and file names are taken whole, one a line.
    local IFS=$'\n'
    COMPREPLY=()

    # The command is the first word that is neither an option nor --database's file.
    local i command="" pasture=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --database) ((i++)) ;;
            --pasture) pasture=1 ;;
            -*) ;;
            *) [[ -n $command ]] || command=${COMP_WORDS[i]} ;;
        esac
    done

    # Options whose values are the user's own: nothing to offer.
    case $prev in
        --database)
            _tendrilo_files
            return
            ;;
        --at | --season | --stage | --hours | --minutes | --tag | --delete) return ;;
        --add) [[ $command == friends ]] && return ;;
    esac

    local options
    case $command in
        "")
            if [[ $cur == -* ]]; then
                _tendrilo_reply "--database --hidden --help --version"
            else
                _tendrilo_reply "$commands"
            fi
            return
            ;;
        forecast) options="--pasture --at --help" ;;
        steal) options="--season --stage --hours --minutes --tag --add --at --help" ;;
        list) options="--refresh --prune --at --delete --clear --help" ;;
        friends) options="--add --delete --clear --help" ;;
        export) options="--help" ;;
        kinds) options="--steal --pasture --help" ;;
        help)
            _tendrilo_reply "$commands"
            return
            ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        _tendrilo_reply "$options"
        return
    fi

    local kinds
    case $command in
        forecast)
            if [[ -n $pasture ]]; then
                kinds=$(_tendrilo_kinds "$program" --pasture)
            else
                kinds=$(_tendrilo_kinds "$program")
            fi
            ;;
        steal)
            kinds=$(_tendrilo_kinds "$program" --steal)$'\n'$(_tendrilo_kinds "$program" --pasture)
            ;;
        export)
            _tendrilo_files
            return
            ;;
        *) return ;;
    esac
    # English names may hold a blank, which the command line takes escaped ("White\ radish").
    COMPREPLY=($(compgen -W "$kinds" -- "${cur//\\ / }"))
    COMPREPLY=("${COMPREPLY[@]// /\\ }")
}
complete -F _tendrilo tendrilo
