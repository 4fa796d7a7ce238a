# shellcheck shell=bash
# shellcheck disable=SC2034  # names used by the tests that source this file
# A desktop of its own for one test: a virtual X display with a window manager (openbox, or the
# tiling i3 when WINDOW_MANAGER says so), a temporary home and data folders, and the real
# program driven with xdotool. Sourced by desktop_test.sh. Every wait polls for its effect
# against a deadline; nothing sleeps blindly.

set -euo pipefail

readonly DEADLINE_S=20

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/vexio-desktop.XXXXXX")
started_pids=()

end_session() {
    local pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session_dir"
}
trap end_session EXIT

# The program's own output goes with the verdict: it is all a failure in CI leaves behind.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$session_dir/vexio.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 40 "$session_dir/vexio.log" >&2
    fi
    exit 1
}

# Runs "$@" until it succeeds or the deadline passes; returns its last status.
poll() {
    local end=$((SECONDS + DEADLINE_S))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.05
    done
}

readonly WINDOW_MANAGER=${WINDOW_MANAGER:-openbox}
case $WINDOW_MANAGER in
    openbox | i3) ;;
    *) fail "no such window manager for the tests: $WINDOW_MANAGER" ;;
esac

for tool in Xvfb "$WINDOW_MANAGER" xdotool xclip xprop wmctrl; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/deps.sh as root"
done

# The user's own files are never touched: home, data and configuration live in the session.
export HOME=$session_dir/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$session_dir/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
unset QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
readonly DATA_DIR=$XDG_DATA_HOME/vexio

# A display number of its own: the X server picks a free one and reports it when it is ready.
start_desktop() {
    local number_file=$session_dir/display
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    started_pids+=($!)
    poll test -s "$number_file" || fail "the X server did not start"
    DISPLAY=:$(head -n 1 "$number_file")
    export DISPLAY
    # A window manager that ends before it is up is started once more.
    local attempt
    for attempt in 1 2; do
        run_window_manager >>"$session_dir/wm.log" 2>&1 &
        wm_pid=$!
        started_pids+=("$wm_pid")
        poll window_manager_settled || break
        window_manager_running && return 0
    done
    fail "$WINDOW_MANAGER did not start (attempt $attempt): $(cat "$session_dir/wm.log")"
}

# i3 reads a configuration of the test's own: no bar, no first-start wizard, and the focus moves
# only by keys, clicks and the program's own requests, never by where the pointer rests.
run_window_manager() {
    if [ "$WINDOW_MANAGER" = openbox ]; then
        exec openbox --sm-disable
    fi
    local config=$HOME/.config/i3/config
    mkdir -p "${config%/*}"
    printf '%s\n' 'focus_follows_mouse no' 'mouse_warping none' >"$config"
    exec i3 -c "$config"
}

window_manager_settled() {
    window_manager_running || ! kill -0 "$wm_pid" 2>/dev/null
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Starts the program in the test's home, where its file dialogs open, and waits until its main
# window is shown and active.
start_vexio() {
    (cd "$HOME" && exec "$VEXIO") >"$session_dir/vexio.log" 2>&1 &
    vexio_pid=$!
    started_pids+=("$vexio_pid")
    main_window=$(wait_window Vexio)
    wait_active Vexio
}

# The id of the shown window with this title, once there is one. Polled rather than
# "search --sync": a window destroyed while xdotool walks the tree makes it die of BadWindow.
wait_window() {
    local id end=$((SECONDS + DEADLINE_S))
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n $id ]]; do
        ((SECONDS < end)) || fail "no window \"$1\""
        sleep 0.05
    done
    echo "$id"
}

window_shown() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

window_gone() {
    ! window_shown "$1"
}

wait_hidden() {
    poll window_gone "$1" || fail "window \"$1\" still shown"
}

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null
}

is_active() {
    test "$(active_title)" = "$1"
}

wait_active() {
    poll is_active "$1" || fail "active window is \"$(active_title)\", not \"$1\""
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

clipboard_holds() {
    test "$(clipboard)" = "$1"
}

# Presses the copy key F4 on the active window and waits for the clipboard to hold the text.
expect_copied() {
    printf 'nothing copied' | xclip -i -selection clipboard >/dev/null 2>&1
    poll clipboard_holds 'nothing copied' || fail "the clipboard cannot be set"
    xdotool key F4
    poll clipboard_holds "$1" || fail "clipboard holds \"$(clipboard)\", not \"$1\""
}

# Clicks a control of a window by its designed place (twips in the client area, which lies at
# the bottom of the window under its menu bar): left, top, width, height, client height.
click_place() {
    local window=$1 left=$2 top=$3 width=$4 height=$5 client_height=$6 window_height
    window_height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    local x=$(((left + width / 2) / 15))
    local y=$((window_height - client_height / 15 + (top + height / 2) / 15))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The processor time a process has used so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
