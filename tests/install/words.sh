# The words a test compares: the commands and options that a program's --help lists, and the ones
export LC_ALL=C
# a manual page lists. Each function prints one word a line, sorted.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Ends the test: the closing line counts the checks that failed.
finish() {
    if [ "$failures" -eq 0 ]; then
        echo "$(basename "$0"): all checks passed"
        exit 0
    fi
    echo "$(basename "$0"): $failures checks failed"
    exit 1
}

# "--long" options anywhere in the help.
help_long() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }
# "-x" options at the start of an option line ("  -C, --dir DIR").
help_short() { grep -oE -- '^ +-[A-Za-z],' | tr -d ' ,' | sort -u; }
# The first word of each command line under "Commands:".
help_commands() {
    awk '/^Commands:/ { on = 1; next } on && /^$/ { on = 0 } on && /^  [a-z]/ { print $1 }' |
        sort -u
}

# A manual page as plain words: "\-" is "-", font changes are dropped.
man_plain() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(aq/'"'"'/g' -e 's/\\(dq/"/g' "$1"; }
man_long() { man_plain "$1" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }
# "-x" options: the tag lines of the list under OPTIONS.
man_short() {
    man_plain "$1" |
        awk '/^\.SH/ { on = ($2 == "OPTIONS") } on && prev == ".TP" { print } { prev = $0 }' |
        grep -oE -- '^\.B[IR]? +-[A-Za-z]( |$)' | grep -oE -- '-[A-Za-z]' | sort -u
}
# The tag lines (the line after .TP) of a section as plain text: a font macro's arguments
# joined (.B and .I with spaces, the alternating ones such as .BR without), escapes undone.
man_tags() {
    awk -v section="$2" '
        function flatten(line,    macro, rest, n, i, c, tok, have, inq, out, sep, args) {
            macro = line
            sub(/ .*/, "", macro)
            rest = substr(line, length(macro) + 2)
            n = 0; tok = ""; have = 0; inq = 0
            for (i = 1; i <= length(rest); i++) {
                c = substr(rest, i, 1)
                if (c == "\"") { inq = !inq; have = 1; continue }
                if (c == " " && !inq) {
                    if (have) { args[++n] = tok; tok = ""; have = 0 }
                    continue
                }
                tok = tok c; have = 1
            }
            if (have) args[++n] = tok
            sep = (macro == ".B" || macro == ".I") ? " " : ""
            out = ""
            for (i = 1; i <= n; i++) out = out (i > 1 ? sep : "") args[i]
            return out
        }
        /^\.SH/ { on = ($2 == section) }
        on && prev == ".TP" { print (/^\./ ? flatten($0) : $0) }
        { prev = $0 }' "$1" |
        sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(aq/'"'"'/g' -e 's/\\(dq/"/g'
}
# The first word of each tag line under COMMANDS.
man_commands() { man_tags "$1" COMMANDS | awk '{ print $1 }' | sort -u; }
# Each command's line under "Commands:" ("  insert TEXT --at begin|end").
help_synopses() {
    awk '/^Commands:/ { on = 1; next } on && /^$/ { on = 0 } on && /^  [a-z]/' | sed 's/^  //' |
        sort -u
}

# Compares two lists of words both ways: same_words WHAT LEFT-NAME LEFT RIGHT-NAME RIGHT.
same_words() {
    local what=$1 left_name=$2 left=$3 right_name=$4 right=$5 word
    for word in $(comm -23 <(echo "$left") <(echo "$right")); do
        fail "$what '$word' is in $left_name but not in $right_name"
    done
    for word in $(comm -13 <(echo "$left") <(echo "$right")); do
        fail "$what '$word' is in $right_name but not in $left_name"
    done
}
