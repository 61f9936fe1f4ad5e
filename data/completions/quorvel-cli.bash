# bash completion for quorvel-cli: commands, options, the values of --order and --at, directories
# for -C/--dir, files for --from and from-csv, and the words and names of preset.

_quorvel_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="remove-spaces replace insert upper lower cap-first cap-words number swap
        bracket-left bracket-right edit from-csv tag-rename tag-write tag-show pattern preset attributes
        set-time prompt undo log"
    local options="-C --dir -m --mask -r --subdirs -D --dir-mode --companions -s --select -n --dry-run -y --yes
        --no-log --separator -h --help --version"
    COMPREPLY=()
    # bash splits "--dir=DIR" into "--dir", "=" and "DIR".
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $prev == "=" ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    # The command is the first word that is neither an option nor an option's value.
    local i command="" at=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -C | --dir | -m | --mask | -s | --select | --separator)
                [[ ${COMP_WORDS[i + 1]} == "=" ]] && ((i++))
                ((i++)) ;;
            -*) ;;
            *) command=${COMP_WORDS[i]}; at=$i; break ;;
        esac
    done

    case $prev in
        -C | --dir)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        --from)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --order)
            local orders="title-artist artist-title"
            [[ $command == pattern || $command == preset ]] && orders="name taken modified"
            mapfile -t COMPREPLY < <(compgen -W "$orders" -- "$cur")
            return ;;
        --at)
            mapfile -t COMPREPLY < <(compgen -W "begin end" -- "$cur")
            return ;;
        -m | --mask | -s | --select | --separator | --name | --start | --date | --time)
            return ;;
    esac

    local own=""
    case $command in
        "")
            if [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
                return
            fi ;;
        replace) own="--case-sensitive --regex" ;;
        insert) own="--at" ;;
        number) own="--name --start" ;;
        edit) own="--from" ;;
        # pattern's PATTERN is typed out: text, tokens and filters ('{name>capwords>nospaces}_{n:2}').
        from-csv)
            if [[ $cur != -* ]]; then
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                return
            fi ;;
        tag-rename | tag-write | pattern) own="--order" ;;
        preset)
            own="--order"
            if ((COMP_CWORD == at + 1)) && [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "save list run delete" -- "$cur")
                return
            fi
            # The names of the presets for run and delete, as preset list gives them.
            if ((COMP_CWORD == at + 2)) && [[ ${COMP_WORDS[at + 1]} == run || ${COMP_WORDS[at + 1]} == delete ]]; then
                local name rest
                while IFS=$'\t' read -r name rest; do
                    [[ $name == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
                done < <("${COMP_WORDS[0]}" preset list 2>/dev/null)
                return
            fi ;;
        attributes) own="--read-only --archive --hidden --system" ;;
        set-time) own="--created --modified --date --time" ;;
        undo)
            if ((COMP_CWORD == at + 1)) && [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "list" -- "$cur")
                return
            fi ;;
        log)
            if ((COMP_CWORD == at + 1)) && [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "path show clear" -- "$cur")
                return
            fi ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$own $options" -- "$cur")
    fi
}
complete -F _quorvel_cli quorvel-cli
