#!/bin/sh
# scripts/run-game, behind `make run`: the game starts in the menu's folder
# with no argument of its own (the build tree is the script's, not the
# game's: the game would take a lone argument for a replay to show), and
# what follows the build tree reaches the game.
. "$(dirname "$0")/lib.sh"

build=$scratch/build
mkdir -p "$build/ui"
write_stub_game "$build/ui/tarvo2"
out=$scratch/stub.out
data=$scratch/data
script=$(dirname "$0")/../../scripts/run-game

STUB_OUT=$out XDG_DATA_HOME=$data "$script" "$build" || fail "run-game failed"
expect_equal "folder" "$data/tarvo2" "$(sed -n 1p "$out")"
expect_equal "arguments" "" "$(sed -n '3,$p' "$out")"

STUB_OUT=$out XDG_DATA_HOME=$data "$script" "$build" "a game.tarvo2-replay" || fail "run-game failed"
expect_equal "arguments" "<a game.tarvo2-replay>" "$(sed -n '3,$p' "$out")"
