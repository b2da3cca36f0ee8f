#!/usr/bin/env bash
# Draws every picture again from the art scripts and checks that the committed SVGs are exactly
# what the scripts draw (no picture edited by hand, none left behind by a script that no longer
# draws it), and that the field's platforms and walls sit where the level puts them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
sprites=assets/sprites
scratch="$(mktemp -d)"

# The scripts write into assets/sprites; keep the committed files aside and compare against them.
cp -a "$sprites" "$scratch/committed"
rm -f "$sprites"/*.svg
restore() { rm -f "$sprites"/*.svg; cp -a "$scratch/committed/." "$sprites/"; }
trap 'restore; rm -rf "$scratch"' EXIT
for script in characters effects field screens ui; do
  PYTHONDONTWRITEBYTECODE=1 python3 "scripts/art/$script.py" >/dev/null
done
if ! diff -rq "$scratch/committed" "$sprites" >"$scratch/diff"; then
  echo "check_art: the committed pictures differ from what scripts/art draws:" >&2
  sed 's/^/  /' "$scratch/diff" >&2
  exit 1
fi
PYTHONDONTWRITEBYTECODE=1 python3 scripts/art/check_field.py >/dev/null
echo "check_art: $(ls "$sprites"/*.svg | wc -l) pictures as scripts/art draws them; the field's layout holds"
