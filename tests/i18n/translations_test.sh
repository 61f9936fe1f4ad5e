#!/usr/bin/env bash
# Fails when a text shown to a user is not marked for translation, when a catalog under
# translations/ lacks a marked text (scripts/update-translations.sh brings it in), or when a
# catalog has an entry not yet translated.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
status=0

echo "== texts not marked for translation"
python3 "$root/scripts/unmarked_texts.py" "$root/src/app" "$root/src/cli" "$root/src/core" \
  "$root/src/platform" || status=1

echo "== catalogs against the sources"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/*.ts "$copy"/
warnings=$(TRANSLATIONS_DIR=$copy "$root/scripts/update-translations.sh" 2>&1)
if grep -q "cannot be called without context" <<<"$warnings"; then
  grep "cannot be called without context" <<<"$warnings"
  echo "a tr() without a context: its text reaches no catalog"
  status=1
fi
for ts in "$copy"/*.ts; do
  if ! diff -u "$root/translations/${ts##*/}" "$ts" >"$copy/diff"; then
    grep '^[-+] *<source>' "$copy/diff" | head -50
    echo "translations/${ts##*/} is not up to date with the sources: run scripts/update-translations.sh"
    status=1
  fi
done

echo "== entries not yet translated"
for ts in "$root"/translations/*.ts; do
  count=$(grep -c 'type="unfinished"' "$ts")
  if [ "$count" -gt 0 ]; then
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20
    echo "${ts#"$root"/}: $count unfinished entr(y/ies)"
    status=1
  fi
  # a plural entry needs every form of its language
  if grep -Pzo '(?s)<numerusform>\s*</numerusform>|<numerusform></numerusform>' "$ts" >/dev/null; then
    echo "${ts#"$root"/}: a plural form is empty"
    status=1
  fi
done
exit $status
