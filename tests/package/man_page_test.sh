#!/bin/sh
# The installed man page: compressed as Debian keeps them, formatted without
# a warning, found by whatis, and covering what a player looks for.
. "$(dirname "$0")/lib.sh"
need_tool groff

prefix=$scratch/prefix
install_into "$prefix"
page=$prefix/share/man/man6/tarvo2.6.gz
[ -f "$page" ] || fail "no man page at $page"
gzip -t "$page" || fail "the man page is not a valid gzip file"

source=$scratch/tarvo2.6
gzip -dc "$page" >"$source"
warnings=$(groff -man -ww -z -Tutf8 "$source" 2>&1)
[ -z "$warnings" ] || fail "groff warnings: $warnings"

if command -v lexgrog >/dev/null 2>&1; then
	whatis=$(lexgrog "$source") || fail "lexgrog cannot read the NAME section"
	case $whatis in
	*"tarvo2 - "*) ;;
	*) fail "whatis entry: $whatis" ;;
	esac
fi

text=$(groff -man -Tutf8 -P-cbou "$source" 2>/dev/null)
for word in SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT \
	Tarvo.ten tv22.ini windir XDG_CONFIG_HOME XDG_DATA_HOME; do
	case $text in
	*"$word"*) ;;
	*) fail "the man page does not mention $word" ;;
	esac
done
