#!/usr/bin/env bash
# The layer check on a copy of the sources: it passes as they are, and fails, naming the
# fault, on a new back edge, on a cycle in the table and on SDL outside src/sdl/.
set -u
root=$1
check="$root/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$root/src" "$work/tree/src"
}

# expect NAME STATUS PATTERN: the check on the copy exits STATUS and prints PATTERN.
expect() {
  local output status
  output=$("$check" "$work/tree" 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -qE -- "$3" <<<"$output"; then
    echo "FAIL $1: exit $status, output:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

fresh_copy
expect "the sources as they are" 0 '^$|.'

fresh_copy
echo '#include "lobby/my_game_lobby.h"' >>"$work/tree/src/shell/gs_data.h"
expect "a back edge from the kit to the lobby" 1 'src/shell/gs_data.h:[0-9]+: shell -> lobby is not allowed'

fresh_copy
echo '#include "poker/pk5_data.h"' >>"$work/tree/src/little_mary/cs_top_light.cpp"
expect "an edge between the machines" 1 'little_mary -> poker is not allowed'

fresh_copy
sed -i 's/^shell: platform$/shell: platform lobby/' "$work/tree/src/layers.txt"
echo '#include "lobby/my_game_lobby.h"' >>"$work/tree/src/shell/gs_data.h"
expect "a back edge allowed by a cycle in the table" 1 'has a cycle'

fresh_copy
echo '#include <SDL.h>' >>"$work/tree/src/platform/clock.h"
expect "SDL outside src/sdl" 1 'SDL header outside src/sdl/: .*platform/clock.h'

fresh_copy
mkdir "$work/tree/src/stats"
expect "a folder without a line" 1 'no line for the folder stats'

exit $((failures > 0))
