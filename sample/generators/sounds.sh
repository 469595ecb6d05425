#!/usr/bin/env bash
# Writes assets/Sounds. Needs sox and oggenc.
set -euo pipefail
cd "$(dirname "$0")/../assets/Sounds"

synth() { sox -R -n -r 22050 -c 1 -b 16 -t wav - synth "$@" 2>/dev/null; }
encode() { oggenc --quiet --ignorelength --serial 1 --quality 1 --output "$1.ogg" -; }

synth 0.14 sine 620/140 fade q 0.003 0.14 0.12 vol 0.35 | encode shot
synth 0.3 sawtooth 1500/380 lowpass 2400 fade q 0.01 0.3 0.25 vol 0.2 | encode laser
synth 0.07 sine 1319 fade 0.002 0.07 0.01 vol 0.3 : synth 0.35 sine 1976 fade q 0.002 0.35 0.33 vol 0.3 | encode coin

# Slow bells on a pentatonic scale. Each dies away, so the loop has no seam.
bells=()
for note in C4 G4 E5 D5 A3 E4 C5 A4 F3 C4 A4 G4 G3 D4 G4 D5; do
  bells+=(: synth 0.9 sine "$note" fade q 0.02 0.9 0.85 vol 0.16)
done
synth "${bells[@]:2}" | encode theme
