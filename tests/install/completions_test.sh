# The shell completions of quorvel-cli: bash and fish are asked as a shell asks them (commands,
# options, the values of --order and --at, directories for -C); every command and option of
# --help is in each of the three files, and each file offers no option that --help lacks.
set -u
. "$(dirname "$0")/words.sh"
dir=$QUORVEL_SOURCE/data/completions
bash_file=$dir/quorvel-cli.bash
zsh_file=$dir/_quorvel-cli
fish_file=$dir/quorvel-cli.fish

help=$("$QUORVEL_CLI" --help)
commands=$(help_commands <<<"$help")
long=$(help_long <<<"$help")
short=$(help_short <<<"$help")

# Every word of --help in each file, and no other option there.
has_word() { grep -qE -- "(^|[^a-z0-9-])$2([^a-z0-9-]|$)" "$1"; }
for file in "$bash_file" "$zsh_file"; do
    for word in $commands $long $short; do
        has_word "$file" "$word" || fail "'$word' of --help is not in $(basename "$file")"
    done
    same_words "option" "--help" "$long" "$(basename "$file")" \
        "$(grep -v '^ *#' "$file" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)"
done
for word in $commands; do
    has_word "$fish_file" "$word" || fail "'$word' of --help is not in $(basename "$fish_file")"
done
same_words "option" "--help" "$long" "$(basename "$fish_file")" \
    "$(grep '^complete' "$fish_file" | grep -oE -- ' -l [a-z][a-z0-9-]*' | sed 's/ -l /--/' | sort -u)"
same_words "option" "--help" "$short" "$(basename "$fish_file")" \
    "$(grep '^complete' "$fish_file" | grep -oE -- ' -s [A-Za-z]( |$)' | sed -E 's/ -s ([A-Za-z]).*/-\1/' | sort -u)"

# Asked as the shells ask, in a directory with two subdirectories and a file.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/here/dir one" "$tmp/here/two"
touch "$tmp/here/file"
cd "$tmp/here" || exit 1

bash_complete() {
    bash --norc --noprofile -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _quorvel_cli; printf "%s\n" "${COMPREPLY[@]}" | sort' - "$bash_file" "$@"
}
fish_complete() {
    fish --no-config -c "source '$fish_file'; complete -C '$1'" | cut -f1 | sed 's|/$||' | sort
}
expect() {  # expect SHELL LINE WANTED GOT
    [ "$3" = "$4" ] || fail "$1: '$2' offers [$(echo $4)], not [$(echo $3)]"
}

expect bash "quorvel-cli " "$commands" "$(bash_complete quorvel-cli '')"
expect bash "quorvel-cli -C " "$(printf '%s\n' 'dir one' two)" "$(bash_complete quorvel-cli -C '')"
expect bash "quorvel-cli --dir x tag-rename --order " "$(printf '%s\n' artist-title title-artist)" \
    "$(bash_complete quorvel-cli --dir x tag-rename --order '')"
expect bash "quorvel-cli pattern --order " "$(printf '%s\n' modified name taken)" \
    "$(bash_complete quorvel-cli pattern --order '')"
expect bash "quorvel-cli -C x pattern --o" "--order" "$(bash_complete quorvel-cli -C x pattern --o)"
expect bash "quorvel-cli insert x --at " "$(printf '%s\n' begin end)" \
    "$(bash_complete quorvel-cli insert x --at '')"
# "--dir=DIR" reaches the function as "--dir", "=" and "DIR".
expect bash "quorvel-cli --dir=" "$(printf '%s\n' 'dir one' two)" "$(bash_complete quorvel-cli --dir =)"
expect bash "quorvel-cli --dir=t" "two" "$(bash_complete quorvel-cli --dir = t)"
expect bash "quorvel-cli --dir=two " "$commands" "$(bash_complete quorvel-cli --dir = two '')"
expect bash "quorvel-cli --dr" "--dry-run" "$(bash_complete quorvel-cli --dr)"
expect bash "quorvel-cli log " "$(printf '%s\n' clear path show)" "$(bash_complete quorvel-cli log '')"
expect bash "quorvel-cli -m '*.mp3' attributes --h" "$(printf '%s\n' --help --hidden)" \
    "$(bash_complete quorvel-cli -m '*.mp3' attributes --h)"
expect bash "quorvel-cli preset " "$(printf '%s\n' delete list run save)" \
    "$(bash_complete quorvel-cli preset '')"
expect bash "quorvel-cli preset save x y --order " "$(printf '%s\n' modified name taken)" \
    "$(bash_complete quorvel-cli preset save x y --order '')"
expect bash "quorvel-cli from-csv " "file" "$(bash_complete quorvel-cli from-csv f)"
# The names of the presets, from the program itself (the first word), a space escaped.
export XDG_CONFIG_HOME=$tmp/config
"$QUORVEL_CLI" preset save "by month" '{n}' 2>/dev/null || fail "preset save failed"
"$QUORVEL_CLI" preset save plain '{n}' 2>/dev/null || fail "preset save failed"
expect bash "quorvel-cli preset run " "$(printf '%s\n' 'by\ month' plain)" \
    "$(bash_complete "$QUORVEL_CLI" preset run '')"
expect bash "quorvel-cli preset delete p" "plain" "$(bash_complete "$QUORVEL_CLI" preset delete p)"

if command -v fish >/dev/null; then
    expect fish "quorvel-cli " "$commands" "$(fish_complete 'quorvel-cli ')"
    expect fish "quorvel-cli -C " "$(printf '%s\n' 'dir one' two)" "$(fish_complete 'quorvel-cli -C ')"
    expect fish "quorvel-cli tag-write --order " "$(printf '%s\n' artist-title title-artist)" \
        "$(fish_complete 'quorvel-cli tag-write --order ')"
    expect fish "quorvel-cli pattern --order " "$(printf '%s\n' modified name taken)" \
        "$(fish_complete 'quorvel-cli pattern --order ')"
    expect fish "quorvel-cli insert x --at " "$(printf '%s\n' begin end)" \
        "$(fish_complete 'quorvel-cli insert x --at ')"
    expect fish "quorvel-cli preset " "$(printf '%s\n' delete list run save)" \
        "$(fish_complete 'quorvel-cli preset ')"
    expect fish "quorvel-cli preset save x y --order " "$(printf '%s\n' modified name taken)" \
        "$(fish_complete 'quorvel-cli preset save x y --order ')"
else
    fail "fish is not installed (scripts/setup.sh installs it)"
fi
if command -v zsh >/dev/null; then
    zsh -n "$zsh_file" || fail "zsh cannot read $(basename "$zsh_file")"
    grep -q "(title-artist artist-title)" "$zsh_file" || fail "zsh: no values for --order"
    grep -q "(begin end)" "$zsh_file" || fail "zsh: no values for --at"
    grep -q "(name taken modified)" "$zsh_file" || fail "zsh: no values for pattern --order"
    grep -q "(save list run delete)" "$zsh_file" || fail "zsh: no words for preset"
    grep -q -- "--dir=}'\[[^]]*\]:directory:_files -/'" "$zsh_file" || fail "zsh: -C offers no directories"
else
    fail "zsh is not installed (scripts/setup.sh installs it)"
fi
finish
