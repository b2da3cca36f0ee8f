# Sourced by the screenshot scripts (scripts/screenshots_*.sh) after their `cd` to the source tree,
# with their arguments: sets `game` (the build folder's game, build/ unless named), `out`
# (docs/screenshots) and `work` (a scratch folder removed at the end), and defines `shot`.

game="${1:-build}/tandleberry"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot FILE [options]: the game headless with those options, from a fresh profile, writes
# docs/screenshots/FILE after its last frame; prints the file's path.
shot() {
  local file=$1
  shift
  rm -f "$work/profile.db"
  "$game" --headless --profile "$work/profile.db" --screenshot "$out/$file" "$@"
  echo "$out/$file"
}
