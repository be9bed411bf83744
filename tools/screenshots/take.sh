#!/usr/bin/env bash
# Regenerates the pictures the README and docs/*.md show, from the real game in the build tree
# (simulated ad network, development house-ad server on 127.0.0.1). Each picture is one frame of a
# headless run, chosen at the second that shows what its caption says; the window pictures are
# taken from a real window under Xvfb (xvfb-run; xwininfo of x11-utils, import of ImageMagick).
#   tools/screenshots/take.sh [NAME...]   # all pictures, or only those named (e.g. game1 finish)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${ZUBBY_BUILD_DIR:-build}"
ZUBBY="$BUILD_DIR/zubby"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/zubby-shots.XXXXXX")"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

wanted() {  # $1: picture name; true when no names were given or it is among them
  [ "${#ONLY[@]}" -eq 0 ] && return 0
  local n
  for n in "${ONLY[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}
ONLY=("$@")

# shot OUT SECOND ARGS...: a headless run with its own data folder, the frame at SECOND kept as OUT.
shot() {
  local out="$1" second="$2"
  shift 2
  local name
  name="$(basename "$out" .png)"
  wanted "$name" || return 0
  local dir="$WORK/$name"
  mkdir -p "$dir/data"
  "$ZUBBY" --headless --seed 1 --data-dir "$dir/data" --screenshots "$dir" --every 1 \
    --frames $((60 * second + 2)) "$@" > "$dir/log.txt" 2>&1 || true
  local frame
  frame="$(printf '%s/frame_%06d.png' "$dir" $((60 * second + 1)))"
  if [ ! -s "$frame" ]; then
    echo "take: no frame at ${second}s for $out (log: $dir/log.txt)" >&2
    cat "$dir/log.txt" >&2
    return 1
  fi
  cp "$frame" "$out"
  echo "take: $out (${second}s)"
}

script() {  # script NAME LINES...: an input script file in the work folder, its path printed
  local f="$WORK/$1.txt"
  shift
  printf '%s\n' "$@" > "$f"
  echo "$f"
}

# The development house-ad server on a free loopback port, for the pictures of house adverts.
start_server() {
  [ -n "$server_pid" ] && return 0
  local port_file="$WORK/port"
  "$BUILD_DIR/tools/house-ad-server/house-ad-server" --port 0 --port-file "$port_file" --quiet \
    --counts "$WORK/counts.json" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.05; done
  export ZUBBY_HOUSE_ADS_URL="http://127.0.0.1:$(cat "$port_file")/api/v1"
}
start_server

PLAY="$(script play '5.9 tap @Play')"
# Mini-games played by the bot, each at the moment its caption describes.
shot docs/game1.png 20 --autoplay --autoplay-games 1 --level GAME1
shot docs/game2.png 47 --autoplay --autoplay-games 1 --level GAME2
shot docs/game3.png 47 --autoplay --autoplay-games 1 --level GAME3
shot docs/game4.png 26 --autoplay --autoplay-games 1 --level GAME4
shot docs/game5.png 23 --autoplay --autoplay-games 1 --level GAME5
shot docs/game6.png 17 --autoplay --autoplay-games 1 --level GAME6
shot docs/game7.png 18 --autoplay --autoplay-games 1 --level GAME7
shot docs/game9.png 9 --autoplay --autoplay-games 1 --level GAME9
shot docs/game10.png 9 --autoplay --autoplay-games 1 --level GAME10
shot docs/game10_finale.png 100 --autoplay --autoplay-games 1 --level GAME10
shot docs/game10_first.png 14 --autoplay --autoplay-games 1 --level GAME10 --game10 first
shot docs/screenshots/game1_autoplay_headless.png 24 --autoplay --autoplay-games 1 --level GAME1
shot docs/screenshots/gameplay_banner.png 38 --autoplay --autoplay-games 1 --level GAME1
# Game8 left alone after Play, so the tutorial hand shows the way.
shot docs/game8.png 16 --input-script "$PLAY" --level GAME8
# The menu, Play pulsing; the finish menu after Game1 (the bot waits on it before pressing Next).
shot docs/menu.png 7
shot docs/finish.png 55 --autoplay --autoplay-games 1 --level GAME1
shot docs/screenshots/ad_interstitial.png 59 --autoplay --autoplay-games 1 --level GAME1
# Esc on the menu asks; "leave" held for one of its two seconds fills half its ring.
shot docs/quit_confirm.png 9 --input-script "$(script quit '7.0 key escape' '8.0 press 1260,480' '9.5 release 1260,480')"
shot docs/game_select.png 15 --input-script "$(script select '5.9 tap @Play' '13.0 tap @Menu')" --level GAME1
# The parents' area: the padlock held 2 s opens the gate.
shot docs/parents_gate.png 10 --input-script "$(script gate '6.5 press 80,1000' '8.8 release 80,1000')"
shot docs/parents_settings.png 2 --scene ParentsPanel
shot docs/parents_sends.png 2 --scene ParentsSends
shot docs/good_night.png 3 --scene GoodNight
shot docs/screenshots/render_test_headless.png 1 --scene RenderTest
shot docs/screenshots/house_interstitial_headless.png 8 --scene HouseAds
shot docs/screenshots/house_video_headless.png 13 --scene HouseAds
shot docs/screenshots/house_video_portrait_headless.png 13 --scene HouseAdsPortrait
shot docs/screenshots/crosspromo_interstitial.png 8 --scene CrossPromoDemo
shot docs/screenshots/crosspromo_more_apps.png 8 --scene MoreAppsDemo

# window OUT SECOND SCREEN ARGS...: a real window under Xvfb, the whole screen grabbed at SECOND.
window() {
  local out="$1" second="$2" screen="$3"
  shift 3
  wanted "$(basename "$out" .png)" || return 0
  local dir="$WORK/win_$(basename "$out" .png)"
  mkdir -p "$dir/data"
  WAIT="$second" OUT="$out" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    "$@" &
    pid=$!
    sleep "$WAIT"
    # The game window alone, as the desktop shows it (no window manager: no frame around it).
    geom="$(xwininfo -name Zubby | awk "/Absolute upper-left X/{x=\$NF} /Absolute upper-left Y/{y=\$NF}
      /Width:/{w=\$NF} /Height:/{h=\$NF} END{print w \"x\" h \"+\" x \"+\" y}")"
    import -window root -crop "$geom" +repage "$OUT"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true' _ "$ZUBBY" --windowed --seed 1 --data-dir "$dir/data" "$@" \
    > "$dir/log.txt" 2>&1 || true
  [ -s "$out" ] || { echo "take: no window picture $out" >&2; cat "$dir/log.txt" >&2; return 1; }
  echo "take: $out (window, ${second}s)"
}
window docs/screenshots/menu_window.png 9 1280x720
window docs/screenshots/render_test_window.png 3 1280x720 --scene RenderTest
