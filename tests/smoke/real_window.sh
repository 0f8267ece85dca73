#!/usr/bin/env bash
# Plays the game as a person would, in a virtual X display: splash, title,
# menu, "2 players", a stage, a few seconds of fight, Esc, "7- EXIT" and a key.
# Checks the window's caption, that the menu and the fight are drawn (and
# differ), and that the program ends with status 0.
#   real_window.sh GAME_BINARY SCREENSHOT_FOLDER
set -uo pipefail

game=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/.*.png

for tool in Xvfb xdotool xdpyinfo import convert compare; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup installs it)"; exit 1; }
done

xvfb_pid=""
game_pid=""
scratch=$(mktemp -d)
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
# Stopped from outside (Ctrl+C, a test runner's timeout), it still cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

fail() { echo "FAIL: $*"; exit 1; }

# A server of our own: Xvfb takes a display number nobody holds, locks it,
# and only then writes the number to the pipe (-displayfd). Picking a number
# here and starting Xvfb on it after would race another run doing the same,
# and the loser would talk to the winner's server.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
read -r -t 10 number <"$scratch/display"
[[ "$number" =~ ^[0-9]+$ ]] || fail "Xvfb gave no display number: $(tail -n 5 "$scratch/xvfb.log")"
display=":$number"
export DISPLAY=$display
xdpyinfo >/dev/null 2>&1 || fail "no X server answers on $display"
echo "Xvfb $xvfb_pid on $display"

# The video goes to that X display (not to a Wayland one the caller may have);
# the sound stays on the dummy driver.
export SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
timeout 120 "$game" &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^KORVALEN PC$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned KORVALEN PC"
echo "window $window: $(xprop -id "$window" WM_NAME 2>/dev/null)"

# Keys go to the window that has the focus; each is held long enough for the
# game to see it held after its wait for a key.
press() {
  xdotool windowfocus "$window" 2>/dev/null
  xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"
}
shot() { import -window "$window" "$1" 2>/dev/null; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" != "0" ]; }

# Draws something: more than one colour.
drawn() {
  local colours
  colours=$(convert "$shots/$1.png" -format %k info:)
  [ "$colours" -gt 1 ] || fail "$1 is blank ($colours colour)"
}

# Waits up to SECONDS for the window to show something other than the
# picture BEFORE; what it shows is kept as NAME.png.
shows_new() {
  local before=$1 name=$2 seconds=$3 now="$shots/.now.png"
  for _ in $(seq $((seconds * 5))); do
    sleep 0.2
    shot "$now" && differs "$before" "$now" && { mv "$now" "$shots/$name.png"; return 0; }
  done
  return 1
}

# Presses a key and waits until the window shows something new, which is
# kept as NAME.png. A key that comes before the game waits for one is not
# seen (the game only takes keys that go down while it waits): after three
# seconds with nothing new, it is pressed again.
advance() {
  local key=$1 name=$2 before="$shots/.before.png"
  shot "$before"
  for _ in 1 2 3; do
    press "$key"
    shows_new "$before" "$name" 3 && return
  done
  fail "nothing new on the screen after $key (waiting for $name)"
}

# The splash: the window's first picture.
for _ in $(seq 50); do
  shot "$shots/splash.png" && [ "$(convert "$shots/splash.png" -format %k info:)" -gt 1 ] && break
  sleep 0.2
done
# It ends by itself after four seconds. A key would end it sooner, but on a
# busy machine the key may come as it ends and pass the title by.
shows_new "$shots/splash.png" title 15 || fail "the splash did not end by itself"
advance Return menu       # the title ends on a key
advance 2 stage_choice    # 2 players
advance 1 fight_start     # the wasteland
sleep 3                   # a few seconds of fight
shot "$shots/fight.png"
advance Escape menu_again # back to the menu
advance 7 exit_prompt     # exit: "Press any key to continue"

# Any new key ends the program.
status=""
for _ in 1 2 3; do
  press space
  for _ in $(seq 30); do
    if ! kill -0 "$game_pid" 2>/dev/null; then wait "$game_pid"; status=$?; game_pid=""; break 2; fi
    sleep 0.1
  done
done
[ -n "$status" ] || fail "the game did not end after the exit key"
kill -0 "$xvfb_pid" 2>/dev/null || fail "our Xvfb on $display went away during the test"
[ "$status" -eq 0 ] || fail "the game ended with status $status"

for name in splash title menu stage_choice fight menu_again exit_prompt; do drawn "$name"; done
differing=$(compare -metric AE "$shots/menu.png" "$shots/fight.png" null: 2>&1)
[ "${differing%% *}" != "0" ] || fail "the menu and the fight look the same"
echo "menu and fight differ in $differing pixels"
echo "smoke: the game played through in a real window"
