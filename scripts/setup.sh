#!/usr/bin/env bash
# Installs every Debian package that Quorvel's build, tests and benchmarks need. Quiet when all
# of them are there already; needs root (or sudo) otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
  xvfb xauth imagemagick xdg-utils
  fuse3 fusefat dosfstools attr
  desktop-file-utils appstream groff-base zsh fish
  libtag1-dev python3-mutagen libexiv2-dev libmediainfo-dev libicu-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
