#!/bin/bash
# The order of the layers, read from the #include lines: src/platform includes nothing of core or
# the front ends, src/core nothing of src/app or src/cli, and a folder of core includes only its
# own headers and those of the folders below it:
#
#   names  <  browse, transform  <  run  <  tags, fileprops, manual, update  <  pattern
#
# Folders of one level do not include each other. A new folder of core gets its level here (and in
# docs/house-style.md); until then every include of it or from it is refused.
#
# Usage: include_order_test.sh SOURCE_DIR (the repository; its src/ is checked). The script first
# checks that it catches each kind of fault on a small tree of its own.
set -u

declare -A LEVEL=(
    [names]=0
    [browse]=1 [transform]=1
    [run]=2
    [tags]=3 [fileprops]=3 [manual]=3 [update]=3
    [pattern]=4
)

# Prints one line per include that breaks the order below SRC (a src/ directory); prints nothing
# when all hold.
violations() {
    local src=$1
    local file rel line target folder to
    while IFS= read -r -d '' file; do
        rel=${file#"$src"/}
        folder=
        if [[ $rel == core/* ]]; then
            folder=${rel#core/}
            folder=${folder%%/*}
            if [[ $folder == "$rel" || -z ${LEVEL[$folder]+x} ]]; then
                echo "src/$rel: core/$folder has no place in the order of core's folders"
                continue
            fi
        fi
        while IFS= read -r line; do
            target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' \
                <<<"${line#*:}")
            case $rel in
                platform/*)
                    case $target in
                        core/* | app/* | cli/*)
                            echo "src/$rel:${line%%:*}: includes $target: platform includes" \
                                "nothing above it"
                            ;;
                    esac
                    ;;
                core/*)
                    case $target in
                        app/* | cli/*)
                            echo "src/$rel:${line%%:*}: includes $target: core includes no" \
                                "front end"
                            ;;
                        core/*)
                            to=${target#core/}
                            to=${to%%/*}
                            if [[ $to == "$folder" ]]; then
                                :
                            elif [[ -z ${LEVEL[$to]+x} ]]; then
                                echo "src/$rel:${line%%:*}: includes $target: core/$to has no" \
                                    "place in the order of core's folders"
                            elif ((LEVEL[$to] >= LEVEL[$folder])); then
                                echo "src/$rel:${line%%:*}: includes $target: core/$folder" \
                                    "may include only folders below it"
                            fi
                            ;;
                    esac
                    ;;
            esac
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file")
    done < <(find "$src/platform" "$src/core" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
        sort -z)
}

# The check itself, on a tree with one fault of each kind and an include that is allowed.
selftest() {
    local tmp
    tmp=$(mktemp -d) || return 1
    mkdir -p "$tmp/src/platform" "$tmp/src/core/run" "$tmp/src/core/names" "$tmp/src/core/tags" \
        "$tmp/src/core/extra"
    printf '#include "core/names/a.h"\n#include "platform/b.h"\n' >"$tmp/src/platform/p.cpp"
    printf '#include "cli/cli.h"\n#include <app/tab_host.h>\n' >"$tmp/src/core/names/n.h"
    printf '#include "core/tags/t.h"\n#include "core/names/n.h"\n#include "core/run/r.h"\n' \
        >"$tmp/src/core/run/r.cpp"
    printf '#include "core/extra/e.h"\n' >"$tmp/src/core/tags/t.h"
    printf '#include "core/names/n.h"\n' >"$tmp/src/core/extra/e.h"
    local got expected
    got=$(violations "$tmp/src")
    expected="src/core/extra/e.h: core/extra has no place in the order of core's folders
src/core/names/n.h:1: includes cli/cli.h: core includes no front end
src/core/names/n.h:2: includes app/tab_host.h: core includes no front end
src/core/run/r.cpp:1: includes core/tags/t.h: core/run may include only folders below it
src/core/tags/t.h:1: includes core/extra/e.h: core/extra has no place in the order of core's folders
src/platform/p.cpp:1: includes core/names/a.h: platform includes nothing above it"
    rm -rf "$tmp"
    if [[ $got != "$expected" ]]; then
        echo "The check does not find what it should. Found:"
        echo "$got"
        echo "Expected:"
        echo "$expected"
        return 1
    fi
}

main() {
    local source=${1:?usage: include_order_test.sh SOURCE_DIR}
    selftest || return 1
    local found
    found=$(violations "$source/src")
    if [[ -n $found ]]; then
        echo "Includes that break the order of the layers:"
        echo "$found"
        return 1
    fi
}

main "$@"
