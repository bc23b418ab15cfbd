#!/bin/sh
# Lintian finds no error in the Debian package but the missing copyright
# file: the licence is still to be chosen.
. "$(dirname "$0")/lib.sh"
need_tool cpack
need_tool lintian
deb=$(build_deb)

# Every tag, however often it comes; lintian itself fails only when it
# cannot check the package.
lintian --fail-on none --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
	fail "lintian did not run: $(cat "$scratch/lintian.log")"
grep '^E: ' "$scratch/lintian.log" | grep -v '^E: [^ ]*: [a-z-]*copyright-file' >"$scratch/errors" || true
[ ! -s "$scratch/errors" ] || fail "lintian errors: $(cat "$scratch/errors")"
