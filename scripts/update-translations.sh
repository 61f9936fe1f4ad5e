#!/usr/bin/env bash
# Brings the catalogs under translations/ up to date with the sources: a text new in the sources
# comes in unfinished, a text gone from them is dropped. A catalog is one part of the program in
# one language: quorvel_core_LANG.ts (src/core, src/platform), quorvel_cli_LANG.ts (src/cli) and
# quorvel_app_LANG.ts (src/app).
#
#   scripts/update-translations.sh          updates the catalogs of every language there is
#   scripts/update-translations.sh fr       also starts the catalogs of French
#   TRANSLATIONS_DIR=DIR scripts/...        works on the catalogs in DIR (the check uses a copy)
#   PARTS="cli" scripts/...                 updates only the catalogs of those parts
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${TRANSLATIONS_DIR:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)

declare -A sources=(
  [core]="$root/src/core $root/src/platform"
  [cli]="$root/src/cli"
  [app]="$root/src/app"
)

languages=("$@")
for ts in "$dir"/quorvel_core_*.ts; do
  [ -e "$ts" ] || continue
  lang=${ts##*/quorvel_core_}
  languages+=("${lang%.ts}")
done

for lang in $(printf '%s\n' "${languages[@]}" | sort -u); do
  for part in ${PARTS:-core cli app}; do
    # Locations are left out, so that a catalog changes only when its texts do.
    # shellcheck disable=SC2086
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -tr-function-alias tr+=Tr \
      -extensions cpp,h -I "$root/src" -target-language "$lang" ${sources[$part]} \
      -ts "$dir/quorvel_${part}_${lang}.ts" 2>&1 | grep -v "lacks Q_OBJECT macro" || true
  done
done
