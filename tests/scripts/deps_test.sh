#!/usr/bin/env bash
# scripts/deps.sh on a made-up package list, with stand-ins for id, sudo and apt-get: it asks
# for the right group's missing packages only, installs as root directly and through sudo
# otherwise, and without sudo, or when sudo refuses the user, stops with the missing names and
# the command to run as root.
set -u
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # description, condition
  if ! eval "$2"; then
    echo "FAILED: $1" >&2
    fail=1
  fi
}

mkdir -p "$work/scripts" "$work/bin"
cp "$deps" "$work/scripts/deps.sh"
cat > "$work/scripts/packages.txt" <<'LIST'
# a comment
[play]
bash
quadrolix-absent-for-play   # a comment after a name

[test]
quadrolix-absent-for-test
LIST
# Only the tools the script needs, so that "no sudo" can be arranged; id, sudo and apt-get are
# stand-ins that record what they are asked.
for tool in bash dpkg-query grep tr cat dirname env; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cat > "$work/bin/id" <<STUB
#!$work/bin/bash
echo "\${FAKE_UID:-1000}"
STUB
cat > "$work/bin/apt-get" <<STUB
#!$work/bin/bash
echo "apt-get \$*" >> "$work/calls"
STUB
# A sudo that refuses the user (FAKE_SUDO_DENIED) says so in its own words to every request.
cat > "$work/sudo" <<STUB
#!$work/bin/bash
if [ -n "\${FAKE_SUDO_DENIED:-}" ]; then
  echo "Sorry, user tester may not run sudo on testhost." >&2
  exit 1
fi
[ "\$1" = -v ] && exit 0
echo "sudo \$1" >> "$work/calls"
"\$@"
STUB
chmod +x "$work/bin/id" "$work/bin/apt-get" "$work/sudo"

run() { # group, uid, with sudo (yes, no, or denied: there, but it refuses the user)
  rm -f "$work/calls" "$work/out" "$work/err"
  local path=$work/bin
  if [ "$3" != no ]; then
    mkdir -p "$work/sudobin" && ln -sf "$work/sudo" "$work/sudobin/sudo"
    path=$work/sudobin:$path
  fi
  local denied=
  [ "$3" = denied ] && denied=1
  FAKE_UID=$2 FAKE_SUDO_DENIED=$denied PATH=$path "$work/bin/bash" "$work/scripts/deps.sh" "$1" \
    >"$work/out" 2>"$work/err"
  echo $?
}

# Not root, no sudo: stops at once, names what is missing and how to install it.
rc=$(run play 1000 no)
check "no sudo: exit code 1 (got $rc)" '[ "$rc" = 1 ]'
check "no sudo: nothing run" '[ ! -e "$work/calls" ]'
check "no sudo: names the missing package" 'grep -q quadrolix-absent-for-play "$work/err"'
check "no sudo: names the install command" 'grep -q "apt-get install" "$work/err"'
check "no sudo: says to run it as root" 'grep -q "As root, run:" "$work/err"'
check "play: leaves the test group out" '! grep -q quadrolix-absent-for-test "$work/err"'
check "installed packages are not named" '! grep -qw bash "$work/err"'
rc=$(run test 1000 no)
check "test group: exit code 1 (got $rc)" '[ "$rc" = 1 ]'
check "test group: names both groups" \
  'grep -q quadrolix-absent-for-play "$work/err" && grep -q quadrolix-absent-for-test "$work/err"'

# Not root, with sudo: installs through it.
rc=$(run play 1000 yes)
check "sudo: exit code 0 (got $rc)" '[ "$rc" = 0 ]'
check "sudo: installs through sudo" 'grep -q "^sudo apt-get" "$work/calls"'
check "sudo: installs the missing package" \
  'grep -q "apt-get install.*quadrolix-absent-for-play" "$work/calls"'

# Not root, with a sudo that refuses the user: sudo's words, then what to run as root.
rc=$(run play 1000 denied)
check "sudo refused: exit code 1 (got $rc)" '[ "$rc" = 1 ]'
check "sudo refused: nothing installed" '! grep -q "apt-get" "$work/calls" 2>/dev/null'
check "sudo refused: sudo's own words are kept" 'grep -q "may not run sudo" "$work/err"'
check "sudo refused: then what to run as root" \
  'sed -n "/may not run sudo/,\$p" "$work/err" | grep -q "As root, run:" &&
   grep -q "apt-get install --no-install-recommends quadrolix-absent-for-play" "$work/err"'

# Root: installs directly.
rc=$(run test 0 no)
check "root: exit code 0 (got $rc)" '[ "$rc" = 0 ]'
check "root: no sudo" '! grep -q "^sudo" "$work/calls"'
check "root: installs both groups" \
  'grep -q "apt-get install.*quadrolix-absent-for-play.*quadrolix-absent-for-test" "$work/calls"'

# A wrong group name is refused.
rc=$(run everything 0 no)
check "unknown group: exit code 2 (got $rc)" '[ "$rc" = 2 ]'

exit $fail
