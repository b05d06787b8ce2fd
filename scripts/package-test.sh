#!/usr/bin/env bash
# Builds the Debian package, checks its desktop entry and metainfo, checks that apt can satisfy its
# dependencies by name, unpacks it into a scratch root and plays a short headless script with the installed
# game, away from the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
tools=(desktop-file-utils appstream dpkg-dev)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" > /dev/null
fi

deb=$(scripts/package.sh | tail -n 1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
app_id=io.dragonegg.DragonEgg
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" > /dev/null
for size in 48 64 128 256 512; do
  test -s "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
apt-get install --simulate --no-install-recommends "./$deb" > "$scratch/apt.log" 2>&1 \
  || { cat "$scratch/apt.log"; echo "package-test: apt cannot satisfy the package's dependencies"; exit 1; }

mkdir "$scratch/data"
printf 'frames 30\ntap-object PlayerEgg\nframes 5\nquit\n' > "$scratch/play.txt"
(cd "$scratch" && env -u DRAGONEGG_ASSETS root/usr/bin/dragonegg --headless --data-dir data --script play.txt \
   > play.log 2>&1) || { cat "$scratch/play.log"; echo "package-test: the installed game did not play"; exit 1; }
"$scratch/root/usr/bin/dragonegg-save" check "$scratch/data/MySaveDataJSON.dat" > /dev/null
echo "package-test: $(basename "$deb") unpacks, validates and plays"
