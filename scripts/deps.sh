#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/packages.txt: `deps.sh play` those the game
# needs, `deps.sh test` those and the test tools. Root installs directly, anyone else through
# sudo; without sudo, or when sudo says no, it stops and says what to install and how.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
want=${1:-test}
case "$want" in
  play) groups=" play " ;;
  test) groups=" play test " ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

wanted=()
group=
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  line=$(echo "$line" | tr -d '[:space:]')
  [ -z "$line" ] && continue
  if [[ $line == \[*\] ]]; then
    group=${line:1:-1}
  elif [[ $groups == *" $group "* ]]; then
    wanted+=("$line")
  fi
done < "$here/packages.txt"

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# What to do instead, for the one who has root, after the reason it was not done here.
as_root_hint() { # reason
  cat >&2 <<MSG
These Debian packages are missing: ${missing[*]}
$1 As root, run:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
(for example through: su -c '...'), then start this command again.
MSG
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    as_root_hint "There is no sudo here, so they cannot be installed for you."
    exit 1
  fi
  # Whether sudo lets this user in at all (it asks for the password once, and says so itself
  # when the answer is no); the hint then follows its words.
  if ! sudo -v; then
    as_root_hint "sudo did not let you install them."
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
