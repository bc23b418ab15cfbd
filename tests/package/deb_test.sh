#!/bin/sh
# The Debian package: built by CPack from this build tree, it holds exactly
# the program's files under /usr (the program in /usr/games), its changelog
# as Debian keeps it, declares the packages the game needs at
# run time, has no maintainer scripts, and the program unpacked from it
# paints its main window.
. "$(dirname "$0")/lib.sh"
need_tool cpack
need_tool dpkg-deb
app_id=$1

deb=$(build_deb)

field() {
	dpkg-deb -f "$deb" "$1"
}
expect_equal Package tarvo2 "$(field Package)"
expect_equal Section games "$(field Section)"
expect_equal Architecture "$(dpkg --print-architecture)" "$(field Architecture)"
case $(field Maintainer) in
*" <"*"@"*">") ;;
*) fail "Maintainer is not a name and an address: $(field Maintainer)" ;;
esac
[ -n "$(field Description)" ] || fail "no Description"

# Every package the game needs, by name: the libraries it links, the
# platform plugins (Wayland's among them), libpulse, which it loads at run
# time for the sounds, and its font.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 \
	qt6-qpa-plugins qt6-wayland libpulse0 fonts-comic-neue; do
	printf '%s\n' "$depends" | grep -qx "$package" || fail "Depends lacks $package: $(field Depends)"
done
# Qt Multimedia and GStreamer play no part.
for package in libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
	if printf '%s\n' "$depends" | grep -qx "$package"; then fail "Depends has $package: $(field Depends)"; fi
done

# Qt's translations and SDL (the pads) are recommended: the game runs without
# them.
[ "$(field Recommends)" = "qt6-translations-l10n, libsdl2-2.0-0" ] ||
	fail "Recommends is not qt6-translations-l10n, libsdl2-2.0-0: $(field Recommends)"

# No maintainer scripts: removing the package removes exactly its files.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
expect_equal "control files" "control md5sums " "$control"

# The files, exactly, with their modes.
dpkg-deb -c "$deb" >"$scratch/contents"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$scratch/files"
{
	echo "-rwxr-xr-x root/root ./usr/games/tarvo2"
	echo "-rwxr-xr-x root/root ./usr/libexec/tarvo2/tarvo2-menu"
	echo "-rw-r--r-- root/root ./usr/share/applications/tarvo2.desktop"
	echo "-rw-r--r-- root/root ./usr/share/doc/tarvo2/changelog.Debian.gz"
	echo "-rw-r--r-- root/root ./usr/share/man/man6/tarvo2.6.gz"
	echo "-rw-r--r-- root/root ./usr/share/mime/packages/tarvo2.xml"
	echo "-rw-r--r-- root/root ./usr/share/metainfo/$app_id.metainfo.xml"
	for size in 16 32 48 64 128 256; do
		echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x$size/apps/tarvo2.png"
	done
} | sort >"$scratch/expected"
diff "$scratch/expected" "$scratch/files" >"$scratch/files.diff" ||
	fail "package files (- expected, + packed): $(cat "$scratch/files.diff")"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
expect_equal "menu command" "/usr/libexec/tarvo2/tarvo2-menu %f" \
	"$(value_of "$root/usr/share/applications/tarvo2.desktop" Exec)"
grep -qx "game='/usr/games/tarvo2'" "$root/usr/libexec/tarvo2/tarvo2-menu" ||
	fail "the menu launcher does not start /usr/games/tarvo2"

# The changelog's first entry is this version's, signed by the maintainer.
changelog=$(gzip -dc "$root/usr/share/doc/tarvo2/changelog.Debian.gz")
expect_equal "changelog entry" "tarvo2 ($(field Version)) unstable; urgency=medium" \
	"$(printf '%s\n' "$changelog" | head -n 1)"
printf '%s\n' "$changelog" | grep -q "^ -- $(field Maintainer)  [A-Z][a-z][a-z], [0-9]" ||
	fail "the changelog entry is not signed by $(field Maintainer)"
if command -v file >/dev/null 2>&1; then
	for size in 16 32 48 64 128 256; do
		case $(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/tarvo2.png") in
		*"PNG image data, $size x $size,"*) ;;
		*) fail "the ${size}x$size icon is not a $size x $size PNG" ;;
		esac
	done
fi

# Start the unpacked program as a new player would: own home, own folders,
# own current directory, and no display but the offscreen one. With
# TARVO2_EXIT_AFTER_FIRST_PAINT the program reports the first paint of its
# main window and ends; timeout only guards against a hang.
home=$scratch/home
run=$scratch/cwd
mkdir -p "$home" "$run"
mkdir -m 700 "$scratch/runtime"
status=0
(cd "$run" && env -u windir HOME="$home" XDG_CONFIG_HOME="$home/.config" \
	XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$scratch/runtime" \
	QT_QPA_PLATFORM=offscreen TARVO2_EXIT_AFTER_FIRST_PAINT=1 \
	timeout 300 "$root/usr/games/tarvo2") >"$scratch/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the unpacked program ended with status $status: $(cat "$scratch/run.log")"
grep -q '^first paint: ' "$scratch/run.log" ||
	fail "the unpacked program ended without painting its main window: $(cat "$scratch/run.log")"
