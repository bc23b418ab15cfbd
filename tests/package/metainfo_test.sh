#!/bin/sh
# The installed AppStream metadata: valid without the network, together with
# the desktop entry and icons it points at, and saying what a software
# centre shows: the launchable entry, the binary, a content rating and a
# screenshot.
. "$(dirname "$0")/lib.sh"
need_tool appstreamcli
app_id=$1

prefix=$scratch/prefix
install_into "$prefix"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metadata at $metainfo"

report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
# The whole tree: the metadata with the desktop entry it names.
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $report"

# expect_line PATTERN: the metadata holds a line matching PATTERN.
expect_line() {
	grep -q -- "$1" "$metainfo" || fail "the metadata has no line matching $1"
}
expect_line "<id>$app_id</id>"
expect_line '<launchable type="desktop-id">tarvo2.desktop</launchable>'
expect_line '<binary>tarvo2</binary>'
expect_line '<content_rating type="oars-1\.1"'
expect_line '<image>https://.*\.png</image>'
expect_line '<description>'
[ -f "$prefix/share/applications/tarvo2.desktop" ] || fail "the launchable desktop entry is not installed"
