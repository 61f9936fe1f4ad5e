# The manual pages say what --help says: every command and option of quorvel-cli --help (and of
# quorvel --help) is in the page, and the page names none that --help does not. A page that drifts
# fails here: add the new command or option to data/man/ and to the completions in
# data/completions/.
set -u
. "$(dirname "$0")/words.sh"
man_dir=$QUORVEL_SOURCE/data/man

check_page() {
    local program=$1 page=$2 help
    help=$("$program" --help) || fail "$program --help failed"
    same_words "command" "$(basename "$program") --help" "$(help_commands <<<"$help")" \
        "$(basename "$page")" "$(man_commands "$page")"
    # The whole line of each command, so that a changed argument shows too.
    local left right line
    left=$(help_synopses <<<"$help")
    right=$(man_tags "$page" COMMANDS | sort -u)
    while IFS= read -r line; do
        [ -n "$line" ] && fail "'$line' is in --help but not in $(basename "$page")"
    done < <(comm -23 <(echo "$left") <(echo "$right"))
    while IFS= read -r line; do
        [ -n "$line" ] && fail "'$line' is in $(basename "$page") but not in --help"
    done < <(comm -13 <(echo "$left") <(echo "$right"))
    same_words "option" "$(basename "$program") --help" "$(help_long <<<"$help")" \
        "$(basename "$page")" "$(man_long "$page")"
    same_words "option" "$(basename "$program") --help" "$(help_short <<<"$help")" \
        "$(basename "$page")" "$(man_short "$page")"
    grep -q "^\.TH .*\"Quorvel $QUORVEL_VERSION\"" "$page" ||
        fail "$(basename "$page") does not name Quorvel $QUORVEL_VERSION"
    # groff warns of what a reader would see garbled.
    local warnings
    warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns on $(basename "$page"): $warnings"
}

[ -n "$(help_commands <<<"$("$QUORVEL_CLI" --help)")" ] || fail "no command found in --help"
check_page "$QUORVEL_CLI" "$man_dir/quorvel-cli.1"
if [ -n "${QUORVEL_GUI:-}" ]; then
    check_page "$QUORVEL_GUI" "$man_dir/quorvel.1"
fi
finish
