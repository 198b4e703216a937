# bash completion for tendrilo: the commands, their options, the kind names and the stage names
# of steal --stage, which the program itself lists (tendrilo kinds, tendrilo stages KIND), so
# they always match the catalogue it was built with and the language it speaks.

# The words of a space-separated list that start with the word being completed ($cur and IFS
# are _tendrilo's).
_tendrilo_reply() {
    COMPREPLY=($(compgen -W "${1// /$'\n'}" -- "$cur"))
}

# The lines of stdin, each once, in their order.
_tendrilo_unique() {
    local name
    local -A seen=()
    while IFS= read -r name; do
        [[ -n $name && -z ${seen[$name]} ]] || continue
        seen[$name]=1
        printf '%s\n' "$name"
    done
}

# The names that `PROGRAM ARGS…` lists, one a line: those of the user's language, then the
# Chinese ones, which the program takes in every language and lists in the C locale.
_tendrilo_names() {
    local program=$1
    shift
    {
        "$program" "$@" 2>/dev/null
        LANGUAGE= LC_ALL=C.UTF-8 "$program" "$@" 2>/dev/null
    } | _tendrilo_unique
}

# The stage names of the kind KIND, as _tendrilo_names gives them. The C locale takes only a
# kind's Chinese name, which stands at the same line of the kind lists as its English one.
_tendrilo_stages() {
    local program=$1 kind=$2 chinese=$2 i
    local -a shown names
    mapfile -t shown < <(
        "$program" kinds --steal 2>/dev/null
        "$program" kinds --pasture 2>/dev/null
    )
    mapfile -t names < <(
        LANGUAGE= LC_ALL=C.UTF-8 "$program" kinds --steal 2>/dev/null
        LANGUAGE= LC_ALL=C.UTF-8 "$program" kinds --pasture 2>/dev/null
    )
    for ((i = 0; i < ${#shown[@]}; i++)); do
        [[ ${shown[i],,} == "${kind,,}" ]] && chinese=${names[i]} && break
    done
    {
        "$program" stages "$kind" 2>/dev/null
        LANGUAGE= LC_ALL=C.UTF-8 "$program" stages "$chinese" 2>/dev/null
    } | _tendrilo_unique
}

# The names, one a line, that start with the word being completed. English names may hold a
# blank, which the command line takes escaped ("White\ radish").
_tendrilo_offer() {
    COMPREPLY=($(compgen -W "$1" -- "${cur//\\ / }"))
    COMPREPLY=("${COMPREPLY[@]// /\\ }")
}

_tendrilo_files() {
    COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
}

_tendrilo() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=$1 commands="forecast steal list friends export kinds stages help"
    # Kind names and file names are taken whole, one a line.
    local IFS=$'\n'
    COMPREPLY=()

    # The command is the first word that is neither an option nor an option's value; the words
    # after it that are neither make the kind ("White\ radish", "Chinese cabbage" unquoted).
    local i word command="" pasture="" kind=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --database | --at | --season | --stage | --hours | --minutes | --tag | --delete)
                ((i++))
                ;;
            --add) [[ $command == friends ]] && ((i++)) ;;
            --pasture) pasture=1 ;;
            -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=$word
                else
                    word=${word//\\ / }
                    word=${word#[\"\']}
                    word=${word%[\"\']}
                    kind=${kind:+$kind }$word
                fi
                ;;
        esac
    done

    case $prev in
        --database)
            _tendrilo_files
            return
            ;;
        --stage)
            [[ $command == steal && -n $kind ]] &&
                _tendrilo_offer "$(_tendrilo_stages "$program" "$kind")"
            return
            ;;
        # Options whose values are the user's own: nothing to offer.
        --at | --season | --hours | --minutes | --tag | --delete) return ;;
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
        stages) options="--help" ;;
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

    case $command in
        forecast)
            if [[ -n $pasture ]]; then
                _tendrilo_offer "$(_tendrilo_names "$program" kinds --pasture)"
            else
                _tendrilo_offer "$(_tendrilo_names "$program" kinds)"
            fi
            ;;
        steal | stages)
            _tendrilo_offer "$(_tendrilo_names "$program" kinds --steal)"$'\n'"$(
                _tendrilo_names "$program" kinds --pasture)"
            ;;
        export) _tendrilo_files ;;
    esac
}
complete -F _tendrilo tendrilo
