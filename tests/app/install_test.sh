#!/usr/bin/env bash
# The installed program as the desktop sees it: `cmake --install` into a staging folder puts
# the program, its desktop entry, its AppStream metadata and its icon at every size where the
# desktop looks, and the desktop's own validators accept the entry and the metadata. With
# "package", `cpack -G DEB` then makes a package whose dependencies come from the program file
# and which holds exactly the installed files.
set -u
build=$1
id=$2
manual=$3 # 1: the manual is part of the build
mode=${4:-install}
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
  usr/bin/quadrolix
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
  check "the program is executable" '[ -x "$work/root/usr/bin/quadrolix" ]'
  for size in 16 32 48 64 128 256 512; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon $size is a ${size}x$size PNG" \
      "identify -format '%m %wx%h' '$png' 2>/dev/null | grep -qx 'PNG ${size}x$size'"
  done
  check "the SVG icon is SVG" \
    "grep -q '<svg ' '$work/root/usr/share/icons/hicolor/scalable/apps/$id.svg'"
  check "desktop-file-validate accepts the entry" \
    'desktop-file-validate "$work/root/usr/share/applications/$id.desktop" >&2'
  check "the entry starts the installed program by name, with its icon" \
    "grep -qx 'Exec=quadrolix' '$work/root/usr/share/applications/$id.desktop' &&
     grep -qx 'Icon=$id' '$work/root/usr/share/applications/$id.desktop' &&
     grep -qx 'Categories=Game;BoardGame;' '$work/root/usr/share/applications/$id.desktop'"
  check "appstreamcli accepts the metadata" \
    'appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$id.metainfo.xml" >&2'
else
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/log" 2>&1) ||
    { cat "$work/log" >&2; echo "FAILED: cpack" >&2; exit 1; }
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
fi
exit $fail
