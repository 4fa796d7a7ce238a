#!/usr/bin/env bash
# Remakes the README screenshots from the real program on a virtual X screen:
#   xvfb-run -a -s "-screen 0 1280x900x24" docs/screenshots/make.sh [build/bin/vexio] [scale]
# With a scale of 2 (QT_SCALE_FACTOR) the pictures go to /tmp for checking, not into the repo.
set -euo pipefail
cd "$(dirname "$0")"
bin=$(realpath "${1:-../../build/bin/vexio}")
scale=${2:-1}
out=.
[[ $scale == 1 ]] || out=$(mktemp -d)
export QT_SCALE_FACTOR=$scale
HOME=$(mktemp -d) # a fresh user: default settings, no restored windows
export HOME

"$bin" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 4
main=$(xdotool search --onlyvisible --name '^Vexio' | head -1)
xdotool windowfocus --sync "$main"
xdotool type --delay 150 355; xdotool key Return; xdotool type --delay 150 113; xdotool key slash
sleep 1
import -window root "$out/main-full.png"
xdotool windowfocus --sync "$main"; xdotool key alt+r; sleep 2
xdotool windowfocus --sync "$main"; xdotool key alt+i; sleep 4
# Side by side rather than overlapping, as a user would arrange them.
xdotool windowmove "$(xdotool search --onlyvisible --name '^Registri$' | head -1)" $((300 * scale)) 0
xdotool windowmove "$(xdotool search --onlyvisible --name '^Misure$' | head -1)" $((300 * scale)) $((130 * scale))
sleep 1
import -window root "$out/companions-full.png"

convert "$out/main-full.png" -crop $((294 * scale))x$((437 * scale))+0+0 +repage -strip PNG8:"$out/main.png"
convert "$out/companions-full.png" -crop $((614 * scale))x$((494 * scale))+0+0 +repage -strip PNG8:"$out/companions.png"
rm "$out/main-full.png" "$out/companions-full.png"
echo "screenshots in $out"
