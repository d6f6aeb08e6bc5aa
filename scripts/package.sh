#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a fresh release build with CPack, checks it with
# lintian (any error fails), and prints the path of the .deb as its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh >&2

# Debian's hardening flags, as a package built by the Debian tools would have them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

build=build/package
mkdir -p build
rm -rf "$build"
# The package holds the game alone: build only what is installed. Debian keeps games'
# programs in /usr/games; the game finds its data in ../share/zolga from there as well.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZOLGA_TOOLS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_INSTALL_BINDIR=games >"$build.log" 2>&1 ||
  { cat "$build.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target zolga zolga_docs >>"$build.log" 2>&1 || { cat "$build.log" >&2; exit 1; }
(cd "$build" && cpack -G DEB) >>"$build.log" 2>&1 || { cat "$build.log" >&2; exit 1; }

deb="$(ls "$root/$build"/zolga_*.deb)"
lintian --info "$deb" >&2
echo "$deb"
