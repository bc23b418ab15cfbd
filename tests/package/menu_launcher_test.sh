#!/bin/sh
# The menu launcher: it starts the installed game in the player's data
# folder, creating it, hands over its process, arguments and exit status, and
# still starts the game when no folder can be had. The install prefix, the
# folders and the arguments all carry characters a shell would expand.
. "$(dirname "$0")/lib.sh"

prefix=$(odd_prefix)
install_into "$prefix"
launcher=$prefix/libexec/tarvo2/tarvo2-menu
[ -x "$launcher" ] || fail "no launcher at $launcher"
# The installed launcher runs the game it was installed with.
write_stub_game "$prefix/games/tarvo2"

start="$scratch/start here"
home="$scratch/home 'h' \$PATH *"
data="$scratch/data \"d\" \$HOME"
mkdir -p "$start" "$home"
: >"$scratch/a file"

# check NAME EXPECTED_FOLDER MESSAGE(yes|no) [VAR=VALUE ...]: runs the
# launcher from $start with only PATH and the given variables set.
check() {
	name=$1 expected=$2 message=$3
	shift 3
	out=$scratch/stub.out
	rm -f "$out"
	status=0
	# shellcheck disable=SC2016 # the last argument is a literal $HOME
	(cd "$start" && exec env -i PATH="$PATH" STUB_OUT="$out" STUB_STATUS=3 "$@" \
		"$launcher" "two words" "" "-x" '$HOME') 2>"$scratch/stderr" &
	pid=$!
	wait "$pid" || status=$?
	[ -f "$out" ] || fail "$name: the game was not started: $(cat "$scratch/stderr")"
	expect_equal "$name: exit status" 3 "$status"
	expect_equal "$name: folder" "$expected" "$(sed -n 1p "$out")"
	# The launcher hands its process to the game, so that the desktop's
	# signals reach the game itself.
	expect_equal "$name: process" "$pid" "$(sed -n 2p "$out")"
	expect_equal "$name: arguments" "<two words>
<>
<-x>
<\$HOME>" "$(sed 1,2d "$out")"
	if [ "$message" = yes ]; then
		[ -s "$scratch/stderr" ] || fail "$name: no message on stderr"
	else
		[ ! -s "$scratch/stderr" ] || fail "$name: unexpected message: $(cat "$scratch/stderr")"
	fi
}

check "XDG_DATA_HOME" "$data/tarvo2" no HOME="$home" XDG_DATA_HOME="$data"
# Every folder the launcher makes is the player's alone.
expect_equal "mode of the data folder" 700 "$(stat -c %a "$data")"
expect_equal "mode of the game folder" 700 "$(stat -c %a "$data/tarvo2")"

check "default folder" "$home/.local/share/tarvo2" no HOME="$home"
check "empty XDG_DATA_HOME" "$home/.local/share/tarvo2" no HOME="$home" XDG_DATA_HOME=
check "relative XDG_DATA_HOME" "$home/.local/share/tarvo2" no HOME="$home" XDG_DATA_HOME=relative
[ ! -e "$start/relative" ] || fail "a relative XDG_DATA_HOME made a folder"

# An existing folder is used as it is.
chmod 755 "$home/.local/share/tarvo2"
check "existing folder" "$home/.local/share/tarvo2" no HOME="$home"
expect_equal "mode of an existing folder" 755 "$(stat -c %a "$home/.local/share/tarvo2")"

check "folder under a file" "$start" yes HOME="$home" XDG_DATA_HOME="$scratch/a file"
check "no home" "$start" yes
check "relative home" "$start" yes HOME=relative
