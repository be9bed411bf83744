#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into a temporary root and plays two
# games headless from there, so the installed layout works with no source tree. Runs the
# desktop-entry, AppStream and lintian checks on what was packaged.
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
server_pid=""
trap '[ -z "$server_pid" ] || { kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; }; rm -rf "$tmp"' EXIT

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

# The game's house adverts come from the development house-ad server: give the run one of its own.
"$build_dir/tools/house-ad-server/house-ad-server" --port 0 --port-file "$tmp/ad-port" \
  --counts "$tmp/ad-counts.json" --quiet >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 100); do [ -s "$tmp/ad-port" ] && break; sleep 0.05; done
[ -s "$tmp/ad-port" ] && export ZUBBY_HOUSE_ADS_URL="http://127.0.0.1:$(cat "$tmp/ad-port")/api/v1"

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
[ -z "$(find "$tmp/cwd" -mindepth 1)" ] || { echo "the game wrote outside its data folder:"; find "$tmp/cwd"; exit 1; }
echo "package test passed"
