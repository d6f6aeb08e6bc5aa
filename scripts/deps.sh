#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages zolga needs to build, test and run, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libsdl2-mixer-dev libfluidsynth-dev libpulse-dev libxcb1-dev timgm6mb-soundfont
  # The faces the game names: IPA for Japanese and English, Noto CJK for Chinese and
  # Korean, Noto Sans and Serif for German and French.
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fonts-noto-core
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev file
  # The handbook's HTML is made from its Markdown at build time.
  cmark
  gettext
  # The sound tests start and stop a PulseAudio server of their own and record its sink.
  pulseaudio pulseaudio-utils
  # The keyboard test starts the program on an X display of its own and types at it; the
  # second-copy test shows its message box on one and closes it.
  xvfb xdotool openbox
  # The screen reader's tests run the window on the accessibility bus of a D-Bus session.
  at-spi2-core dbus dbus-bin
  # The game played through the accessibility tree alone, from Python.
  python3-pyatspi
)
if [ "${1:-}" = "--run" ]; then
  packages+=(fluidsynth)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
