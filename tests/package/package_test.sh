#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into a temporary root and plays two
# games headless from there, so the installed layout works with no source tree. Runs the
# desktop-entry, AppStream and lintian checks on what was packaged, and that it shows no advert.
# Exit 77 (skipped) when a packaging tool is missing.
set -euo pipefail
build_dir="$1"
for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "package test skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb="$(ls "$tmp"/pkg/zubby_*.deb)"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -x "$deb" "$tmp/root"

app_id=zubby.pebbleton.kids.learning.games
desktop-file-validate "$tmp/root/usr/share/applications/$app_id.desktop"
# Docks tie the window to its launcher by the window's class, which the game sets to its id.
grep -qx "StartupWMClass=$app_id" "$tmp/root/usr/share/applications/$app_id.desktop" ||
  { echo "the desktop entry's StartupWMClass is not $app_id"; exit 1; }
appstreamcli validate --no-net "$tmp/root/usr/share/metainfo/$app_id.metainfo.xml"
# lintian warns that it runs as root; only its findings matter
lintian_out="$(lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
if ! lintian --fail-on error "$deb" >/dev/null 2>&1; then
  echo "lintian reports errors:"; echo "$lintian_out"; exit 1
fi
[ -z "$lintian_out" ] || echo "lintian: $lintian_out"

# An installed game shows no advert out of the box: its settings name no ad network and no
# house-ad server, and it ignores the development server's override.
export ZUBBY_HOUSE_ADS_URL="http://127.0.0.1:9/api/v1"

# From an empty folder, with a fresh data folder: only the unpacked tree can be found.
mkdir -p "$tmp/cwd"
cd "$tmp/cwd"
set +e
"$tmp/root/usr/bin/zubby" --headless --autoplay --autoplay-games 2 --seed 5 --frames 20000 \
  --data-dir "$tmp/data" >"$tmp/run.log" 2>&1
rc=$?
set -e
if [ $rc -ne 0 ] || ! grep -q "autoplay: 2 games finished" "$tmp/run.log"; then
  echo "the unpacked game did not play two games (exit $rc):"; tail -40 "$tmp/run.log"; exit 1
fi
if ! grep -q "Resources: $tmp/root/usr/share/zubby" "$tmp/run.log"; then
  echo "the unpacked game did not read its own share/zubby:"; grep -m3 "Resources" "$tmp/run.log" || true; exit 1
fi
if grep -E "not found!|\[error\]" "$tmp/run.log"; then
  echo "the unpacked game logged errors"; exit 1
fi
for line in "no ad network named in" "no house-ad server named in"; do
  grep -q "$line" "$tmp/run.log" || { echo "the unpacked game did not say: $line"; exit 1; }
done
if grep -E "Interstitial ad opening|Show start|closing an advert|Banner\] Show Start|FileLib: GET" "$tmp/run.log"; then
  echo "the unpacked game showed an advert or reached for a house-ad server"; exit 1
fi
[ -z "$(find "$tmp/cwd" -mindepth 1)" ] || { echo "the game wrote outside its data folder:"; find "$tmp/cwd"; exit 1; }
echo "package test passed"
