#!/usr/bin/env bash
# Builds the Debian package build-package/quorvel_<version>_<arch>.deb with CPack: a build with
# Debian's flags (dpkg-buildflags) installed under /usr, its binaries stripped, its dependencies
# computed by dpkg-shlibdeps.
# Then lintian checks it. Extra arguments go to cmake, e.g.
# -DQUORVEL_PACKAGE_MAINTAINER="Name <address>" or -DQUORVEL_APP_ID=...
# Installs what packaging needs (dpkg-dev, fakeroot, lintian) besides what scripts/setup.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

packages=(dpkg-dev fakeroot file lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's compiler and linker flags for a package, with every hardening option.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

dir=build-package
scripts/build.sh "$dir" -DCMAKE_INSTALL_PREFIX=/usr -DQUORVEL_BUILD_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_C_FLAGS="$cflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@"
rm -f "$dir"/quorvel_*.deb
(cd "$dir" && fakeroot cpack -G DEB >/dev/null)
deb=$(ls "$dir"/quorvel_*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
# Errors fail the package; warnings are shown.
lintian --fail-on error "$deb"
