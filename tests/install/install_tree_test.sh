# The install tree: cmake --install into a temporary DESTDIR puts every file in its place; the
# desktop entry and the AppStream data pass their validators; the installed window program
# answers --help and --version without a display.
set -u
. "$(dirname "$0")/words.sh"
id=$QUORVEL_APP_ID
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR=$tmp cmake --install "$QUORVEL_BUILD" --prefix /usr >"$tmp.log" 2>&1 ||
    { cat "$tmp.log"; fail "cmake --install failed"; finish; }
rm -f "$tmp.log"
root=$tmp/usr

expected=(
    bin/quorvel-cli
    share/man/man1/quorvel-cli.1.gz
    share/bash-completion/completions/quorvel-cli
    share/zsh/vendor-completions/_quorvel-cli
    share/fish/vendor_completions.d/quorvel-cli.fish
    share/doc/quorvel/copyright
    share/doc/quorvel/changelog.gz
)
# The catalog of each part in each language, built from translations/.
for ts in "$QUORVEL_SOURCE"/translations/*.ts; do
    name=${ts##*/}
    expected+=("share/quorvel/translations/${name%.ts}.qm")
done
if [ -n "${QUORVEL_GUI:-}" ]; then
    expected+=(
        bin/quorvel
        share/man/man1/quorvel.1.gz
        "share/applications/$id.desktop"
        "share/metainfo/$id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$id.svg"
        "share/icons/hicolor/48x48/apps/$id.png"
        "share/icons/hicolor/256x256/apps/$id.png"
    )
fi
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
# Nothing else: no test program, no library, no header.
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || fail "installed but not expected: $extra"
for program in bin/quorvel bin/quorvel-cli; do
    [ ! -e "$root/$program" ] || [ -x "$root/$program" ] || fail "$program is not executable"
done
for gz in share/man/man1/*.gz share/doc/quorvel/changelog.gz; do
    gzip -t "$root"/$gz 2>/dev/null || fail "$gz is not gzip"
done
# The installed programs find their catalogs: in German the help is not the English one.
for program in bin/quorvel-cli bin/quorvel; do
    [ -e "$root/$program" ] || continue
    english=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE=en "$root/$program" --help 2>&1)
    german=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE=de "$root/$program" --help 2>&1)
    [ -n "$english" ] && [ "$german" != "$english" ] || fail "installed $program --help is not in German"
done
grep -q "^quorvel ($QUORVEL_VERSION)" <(gzip -dc "$root/share/doc/quorvel/changelog.gz") ||
    fail "the changelog does not start with version $QUORVEL_VERSION"

if [ -n "${QUORVEL_GUI:-}" ]; then
    entry=$root/share/applications/$id.desktop
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate has hints: $out"
    for line in "Exec=quorvel %f" "Icon=$id" "MimeType=inode/directory;" "Type=Application"; do
        grep -qxF "$line" "$entry" || fail "$id.desktop lacks '$line'"
    done
    grep -q '^Comment\[de\]=.' "$entry" || fail "$id.desktop has no German comment"
    metainfo=$root/share/metainfo/$id.metainfo.xml
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    grep -q '<summary xml:lang="de">.' "$metainfo" || fail "the metainfo has no German summary"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    grep -q "<release version=\"$QUORVEL_VERSION\" date=\"[0-9-]*\"" "$metainfo" ||
        fail "the metainfo has no release $QUORVEL_VERSION"
    # A PNG's width and height are the 4-byte numbers at bytes 16 and 20.
    for size in 48 256; do
        png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
        dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
        [ "$dims" = "${size}x${size}" ] || fail "$id.png in ${size}x${size} is $dims"
    done

    # No display at all: --help and --version answer before the window's application is made.
    gui=$root/bin/quorvel
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --version 2>&1) ||
        fail "quorvel --version failed: $out"
    [ "$out" = "Quorvel $QUORVEL_VERSION" ] || fail "quorvel --version says '$out'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --help 2>&1) ||
        fail "quorvel --help failed: $out"
    [[ $out == "Usage: quorvel [DIRECTORY]"* ]] || fail "quorvel --help says '$out'"
fi
out=$("$root/bin/quorvel-cli" --version 2>&1)
[ "$out" = "Quorvel $QUORVEL_VERSION" ] || fail "quorvel-cli --version says '$out'"
finish
