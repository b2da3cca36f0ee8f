#!/usr/bin/env bash
# Makes every sound of the game into assets/sounds/, from synthesis alone.
#   effects: 16-bit mono 44.1 kHz WAV, written by scripts/synth.py
#   music:   synth.py renders 16-bit WAV loops, sox encodes them to Ogg Vorbis
# The result is the same on every run: synth.py seeds all of its noise, and
# sox runs with -R so the Ogg stream serial numbers are repeatable too.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/sounds"
quality=4

for tool in python3 sox; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is needed (scripts/setup.sh installs sox)" >&2; exit 1; }
done
sox -h | grep -q 'vorbis' || { echo "make_sounds: this sox cannot write Ogg Vorbis" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$out"
python3 "$root/scripts/synth.py" "$out" "$scratch"

for track in music_play_a music_play_b music_menu; do
  sox -R "$scratch/$track.wav" -C "$quality" "$out/$track.ogg"
done

total=$(du -cb "$out"/*.wav "$out"/*.ogg | tail -n 1 | cut -f 1)
echo "make_sounds: $(ls "$out" | wc -l) files, $total bytes in ${out#"$root"/}"
