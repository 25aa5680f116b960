#!/usr/bin/env bash
# enable_deb_src: makes Debian's source packages reachable for `apt-get source` (the Windows and web libraries are
# built from them). When apt has no deb-src entries, the Debian entries of its own sources are repeated as deb-src
# in a file of ours (deb822 paragraphs signed with Debian's archive key or naming this release's suites, and the
# one-line entries of this release's suites), then the indexes are refreshed. Sourced by tools/windows/deps.sh and
# tools/web/deps.sh.

enable_deb_src() {
  if grep -rqsE '^Types:.*deb-src|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local codename sudo="" list
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  list=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk -v codename="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
      /debian-archive-keyring/ || $0 ~ ("Suites: *" codename) { print }' "$f" |
      sed -E 's/^Types:.*/Types: deb-src/' >>"$list"
  done
  [ -s "$list" ] && $sudo cp "$list" /etc/apt/sources.list.d/tolven2-deb-src.sources
  if [ -e /etc/apt/sources.list ]; then
    awk -v codename="$codename" '$1 == "deb" && index($3, codename) == 1 { sub(/^deb /, "deb-src "); print }' \
      /etc/apt/sources.list >"$list"
    [ -s "$list" ] && $sudo cp "$list" /etc/apt/sources.list.d/tolven2-deb-src.list
  fi
  rm -f "$list"
  echo "Enabled Debian's source packages (deb-src) in /etc/apt/sources.list.d/tolven2-deb-src.*"
  $sudo apt-get update -qq
}
