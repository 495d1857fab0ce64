#!/usr/bin/env bash
# The installed program as the desktop sees it: `cmake --install` into a staging folder puts
# the program where Debian puts games, its desktop entry, its AppStream metadata, its icon at
# every size, its manual page and its copyright and changelog where the desktop and Debian look,
# and the desktop's own validators accept the entry and the metadata; installed below a user's
# own prefix, the entry starts the program there. With "package", `cpack -G DEB` then makes a
# package whose dependencies come from the program file and which holds exactly the installed
# files; with "lintian", Debian's package checker finds no error and no warning in it, and every
# note it makes at its most pedantic is explained in the README.
set -u
build=$1
id=$2
manual=$3 # 1: the manual is part of the build
mode=${4:-install}
readme=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # description, condition
  if ! eval "$2"; then
    echo "FAILED: $1" >&2
    fail=1
  fi
}

expected=(
  usr/games/quadrolix
  usr/share/man/man6/quadrolix.6.gz
  usr/share/doc/quadrolix/copyright
  usr/share/doc/quadrolix/changelog.gz
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
[ "$manual" = 1 ] && expected+=(usr/share/quadrolix/Quadrolix_Info.pdf)
printf '%s\n' "${expected[@]}" | sort > "$work/expected"

if [ "$mode" = install ]; then
  DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; echo "FAILED: cmake --install" >&2; exit 1; }
  (cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$work/installed"
  check "installed files (left: expected, right: installed)" \
    'diff "$work/expected" "$work/installed" >&2'
  check "the program is executable" '[ -x "$work/root/usr/games/quadrolix" ]'
  for size in 16 32 48 64 128 256 512; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon $size is a ${size}x$size PNG" \
      "identify -format '%m %wx%h' '$png' 2>/dev/null | grep -qx 'PNG ${size}x$size'"
  done
  check "the SVG icon is SVG" \
    "grep -q '<svg ' '$work/root/usr/share/icons/hicolor/scalable/apps/$id.svg'"
  check "desktop-file-validate accepts the entry" \
    'desktop-file-validate "$work/root/usr/share/applications/$id.desktop" >&2'
  check "the entry starts the installed program by its path, with its icon" \
    "grep -qx 'Exec=/usr/games/quadrolix' '$work/root/usr/share/applications/$id.desktop' &&
     grep -qx 'Icon=$id' '$work/root/usr/share/applications/$id.desktop' &&
     grep -qx 'Categories=Game;BoardGame;' '$work/root/usr/share/applications/$id.desktop'"
  check "appstreamcli accepts the metadata" \
    'appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$id.metainfo.xml" >&2'
  check "the manual page is a page of section 6 that man reads without a warning" \
    '[ -z "$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z \
      "$work/root/usr/share/man/man6/quadrolix.6.gz" 2>&1 >/dev/null)" ] &&
     zcat "$work/root/usr/share/man/man6/quadrolix.6.gz" | grep -q "^\.TH QUADROLIX 6 "'
  check "the copyright names the licence GPL-3+" \
    'grep -qx "License: GPL-3+" "$work/root/usr/share/doc/quadrolix/copyright"'

  # Below a user's own prefix (one with a blank in it, as some homes have), the entry starts the
  # program there by its quoted path.
  user="$work/my home/.local"
  cmake --install "$build" --prefix "$user" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; echo "FAILED: cmake --install --prefix" >&2; exit 1; }
  entry="$user/share/applications/$id.desktop"
  check "user prefix: the program is there" '[ -x "$user/games/quadrolix" ]'
  check "user prefix: the entry starts it by its quoted path (got: $(grep ^Exec= "$entry"))" \
    'grep -qxF "Exec=\"$user/games/quadrolix\"" "$entry"'
  check "user prefix: desktop-file-validate accepts the entry" 'desktop-file-validate "$entry" >&2'
else
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/log" 2>&1) ||
    { cat "$work/log" >&2; echo "FAILED: cpack" >&2; exit 1; }
  check "cpack printed no warning" '! grep -qi "warning" "$work/log"'
  deb=$(ls "$work"/out/quadrolix_*.deb 2>/dev/null | head -n 1)
  check "a package quadrolix_<version>_<arch>.deb" '[ -n "$deb" ]'
  [ -n "$deb" ] || exit 1
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 \
    fonts-liberation2 fonts-dejavu-core; do
    check "depends on $lib (Depends: $depends)" "echo '$depends' | grep -q '\\b$lib\\b'"
  done
  # The single-instance channel is a plain Unix socket: Qt's network module stays out.
  check "does not depend on libqt6network6" "! echo '$depends' | grep -q 'libqt6network6'"
  check "package name" '[ "$(dpkg-deb -f "$deb" Package)" = quadrolix ]'
  # The files: exactly the installed ones, nothing outside /usr, owned by root.
  dpkg-deb -c "$deb" > "$work/contents"
  awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort > "$work/packaged"
  check "packaged files (left: expected, right: packaged)" \
    'diff "$work/expected" "$work/packaged" >&2'
  check "owned by root" '! awk "{ print \$2 }" "$work/contents" | grep -v "^root/root$" >/dev/null'
  check "no maintainer scripts" \
    '[ -z "$(dpkg-deb -I "$deb" | grep -E "^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)")" ]'
  recommends=$(dpkg-deb -f "$deb" Recommends)
  for p in xdg-utils qt6-wayland; do
    check "recommends $p (Recommends: $recommends)" "echo '$recommends' | grep -q '\\b$p\\b'"
  done
  check "section games" '[ "$(dpkg-deb -f "$deb" Section)" = games ]'
  version=$(dpkg-deb -f "$deb" Version)
  check "the changelog's newest entry is this version ($version)" \
    'dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quadrolix/changelog.gz | zcat |
     head -n 1 | grep -q "^quadrolix ($version) "'

  if [ "$mode" = lintian ]; then
    # Errors (E), warnings (W), and the notes of --pedantic: information (I), pedantic (P) and
    # experimental (X). None of the first two; each of the others named in the README.
    lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$deb" \
      > "$work/lintian" 2>"$work/lintian.err"
    cat "$work/lintian" >&2
    check "lintian ran (it said: $(grep -v 'root privileges' "$work/lintian.err"))" \
      '! grep -v "root privileges" "$work/lintian.err" | grep -q .'
    check "no error and no warning from lintian" '! grep -q "^[EW]: " "$work/lintian"'
    for tag in $(sed -n 's/^[IPX]: [^ ]*: \([^ ]*\).*/\1/p' "$work/lintian" | sort -u); do
      check "lintian's note $tag is explained in the README" "grep -q '\\b$tag\\b' '$readme'"
    done
  fi
fi
exit $fail
