#!/bin/sh
# The installed desktop entry: valid, in the menu's Game/ArcadeGame place,
# named and drawn as the game, and its command line reaches the installed
# menu launcher even under an install prefix full of shell characters.
. "$(dirname "$0")/lib.sh"
need_tool desktop-file-validate

prefix=$(odd_prefix)
install_into "$prefix"
entry=$prefix/share/applications/tarvo2.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"

report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

expect_equal Type Application "$(value_of "$entry" Type)"
expect_equal Name Tarvo2 "$(value_of "$entry" Name)"
expect_equal Icon tarvo2 "$(value_of "$entry" Icon)"
expect_equal Categories "Game;ArcadeGame;" "$(value_of "$entry" Categories)"
expect_equal Terminal false "$(value_of "$entry" Terminal)"
expect_equal MimeType "application/x-tarvo2-replay;application/x-tarvo2-levels;" "$(value_of "$entry" MimeType)"
[ -n "$(value_of "$entry" Comment)" ] || fail "no Comment"

# Launch the entry the way a desktop does, with a stand-in for the game.
if ! command -v gio >/dev/null 2>&1; then
	echo "gio is not installed: the entry is valid but was not launched"
	exit 0
fi
write_stub_game "$prefix/games/tarvo2"
out=$scratch/stub.out
data=$scratch/data
STUB_OUT=$out XDG_DATA_HOME=$data gio launch "$entry" ||
	fail "gio could not launch the entry"
# gio returns once the launcher is spawned; wait for the stand-in's report.
tries=0
while [ ! -s "$out" ] && [ "$tries" -lt 600 ]; do
	sleep 0.1
	tries=$((tries + 1))
done
[ -s "$out" ] || fail "the game was not started through the entry"
expect_equal "folder of a menu start" "$data/tarvo2" "$(sed -n 1p "$out")"
