#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every track through FluidSynth with the General MIDI soundfont, prints
# sox's peak and RMS for each and draws a spectrogram, for checking by eye and ear.
# Usage: listen.sh ASSETS_FOLDER OUTPUT_FOLDER
set -eu
assets=$1
out=$2
font=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$out"
for midi in "$assets"/Bgm*.Dat; do
  name=$(basename "$midi" .Dat)
  fluidsynth -ni -F "$out/$name.wav" -r 44100 "$font" "$midi" >/dev/null 2>&1
  stats=$(sox "$out/$name.wav" -n stat 2>&1)
  peak=$(echo "$stats" | awk '/Maximum amplitude/ {max=$3} /Minimum amplitude/ {min=-$3} END {print (max > min ? max : min)}')
  rms=$(echo "$stats" | awk '/RMS     amplitude/ {print $3}')
  length=$(echo "$stats" | awk '/Length/ {print $3}')
  echo "$name length ${length}s peak $peak rms $rms"
  sox "$out/$name.wav" -n remix - spectrogram -y 300 -x 1200 -z 80 -t "$name" -o "$out/$name.png"
done
stats=$(sox "$assets/Sn01.Dat" -n stat 2>&1)
echo "Sn01 $(echo "$stats" | awk '/Length/ {printf "length %ss ", $3} /Maximum amplitude/ {printf "max %s ", $3} /Minimum amplitude/ {printf "min %s", $3}')"
sox "$assets/Sn01.Dat" -n spectrogram -x 600 -y 300 -t Sn01 -o "$out/Sn01.png"
