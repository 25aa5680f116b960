#!/usr/bin/env bash
# The Linux install in CI, after ./test.sh (whose install test stages `cmake --install` and checks the save rule):
# builds the Debian package, runs the distribution's validators on its files, installs it with apt, starts the
# installed game under a virtual X display with an empty HOME until its first picture shows (compared with the
# headless kit's first frame), then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$(date +%s)
source tools/setup.sh
install_missing "${packages[@]}" "${package_packages[@]}" "${linux_ci_packages[@]}"
deb=$PWD/$(tools/linux/package.sh | tail -n 1)
work=$(mktemp -d)
chmod 755 "$work"
removed=1
cleanup() {
  [ "$removed" -eq 1 ] || DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -qq tolven2 >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== Validators"
desktop-file-validate tools/linux/tolven2.desktop
# appstreamcli exits with 3 for warnings and errors alike: errors are told apart by their "E:" lines (README:
# Install lists the one warning that stays).
report=$(appstreamcli validate --no-net build/linux/tolven2.metainfo.xml 2>&1 || true)
echo "$report"
if grep -q '^E:' <<<"$report" || ! grep -q -e '^W:' -e 'Validation was successful' <<<"$report"; then
  echo "appstreamcli found errors in the metainfo"
  exit 1
fi
lintian --fail-on error "$deb"

echo "== Package"
ls -l "$deb"
dpkg-deb --field "$deb" Package Version Installed-Size Depends

echo "== Installed with apt"
removed=0
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" >/dev/null
# Debian keeps games in /usr/games, which root's PATH leaves out.
export PATH=$PATH:/usr/games
command -v tolven2
# The headless kit's first frame of a first run: the picture the window must show. The game started below has no
# locale in its environment, so it plays in English, the language of a system that names no Japanese.
mkdir -p "$work/data" "$work/home"
ln -s /usr/share/tolven2/GDF "$work/data/GDF"
ln -s /usr/share/tolven2/SE "$work/data/SE"
printf 'frames 1\nshot first.png\n' >"$work/first.play"
build/autoplay --language en --data "$work/data" --shots "$work" "$work/first.play"
xvfb-run -a -s "-screen 0 1024x768x24" tools/linux/first_picture.sh "$work/first.png" "$work/home" "$work"
echo "Files the game left in its empty HOME:"
(cd "$work/home" && find . -mindepth 1 | sort)
# The game's own folder is the only one it makes there; the sound server's client library may leave its runtime
# link in .config/pulse and the system's libraries their caches in .cache.
unexpected=$(cd "$work/home" && find . -mindepth 1 -not -path './.local' -not -path './.local/share' \
  -not -path './.local/share/tolven2*' -not -path './.cache*' -not -path './.config' -not -path './.config/pulse*')
[ -z "$unexpected" ] || { echo "unexpected files in HOME: $unexpected"; exit 1; }
[ -d "$work/home/.local/share/tolven2/save" ]

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -qq tolven2 >/dev/null
removed=1
if dpkg-query -W tolven2 >/dev/null 2>&1 || command -v tolven2; then
  echo "tolven2 is still installed after its removal"
  exit 1
fi
echo "Linux install checks passed in $(($(date +%s) - started)) s"
