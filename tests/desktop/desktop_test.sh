#!/usr/bin/env bash
# The real program on a desktop with a window manager, as a user at the keyboard meets it:
#
#   desktop_test.sh CASE VEXIO VEXIO_SCRIPT [WINDOW_MANAGER]
#
# WINDOW_MANAGER is openbox (the default) or i3.
# Results are read as the user would: the copy key F4 and the X clipboard, the active window,
# the processor time in /proc.
set -euo pipefail
case_name=$1
VEXIO=$2
VEXIO_SCRIPT=$3
WINDOW_MANAGER=${4:-openbox}
source "$(dirname "$0")/desktop_session.sh"

# The main window's client area, and its keys' places in twips (key pad frame at 10, 1000).
readonly MAIN_CLIENT_HEIGHT=6240
click_main_key() {
    click_place "$main_window" $((10 + $1)) $((1000 + $2)) "$3" "$4" "$MAIN_CLIENT_HEIGHT"
}

# After the window opens, digits typed at once reach the main display: the main window stays
# the active one.
keys_reach_display() {
    local title=$1 digits=$2
    shift 2
    xdotool key Delete
    "$@"
    wait_window "$title" >/dev/null
    xdotool type "$digits"
    expect_copied " $digits"
    local seen
    seen=$(active_title)
    [ "$seen" = Vexio ] || fail "\"$seen\" took the keyboard from the main window"
}

open_keyboard_card() {
    # The menu bar by the keyboard: Alt, then the fourth title, "Tastiera", and its one item.
    xdotool key alt
    xdotool key Right Right Right Down Return
}

case_keys_after_companion_windows() {
    start_desktop
    start_vexio
    keys_reach_display Registri 12 click_main_key 3735 3780 495 375
    keys_reach_display Memorie 345 xdotool key alt+m
    keys_reach_display Form3 67 click_main_key 3735 4260 495 375
    keys_reach_display Tastiera 89 open_keyboard_card
}

# A start that restores the notepad settles with the main window active and the program idle.
case_restore_notepad_start() {
    mkdir -p "$DATA_DIR"
    printf 'menu form1 uscita\nclick form1 note\nclick form1 off\n' |
        "$VEXIO_SCRIPT" --data-dir "$DATA_DIR" >/dev/null
    start_desktop
    start_vexio
    wait_window Form3 >/dev/null
    # Watched for a second: the active window stays put and neither the program nor the
    # window manager works while nobody types.
    local program_before wm_before
    program_before=$(cpu_ticks "$vexio_pid")
    wm_before=$(cpu_ticks "$wm_pid")
    local seen
    for _ in $(seq 20); do
        seen=$(active_title)
        [ "$seen" = Vexio ] || fail "the active window moved to \"$seen\""
        sleep 0.05
    done
    local program_used=$(($(cpu_ticks "$vexio_pid") - program_before))
    local wm_used=$(($(cpu_ticks "$wm_pid") - wm_before))
    ((program_used + wm_used <= 15)) ||
        fail "not idle: ${program_used} ticks in the program, ${wm_used} in the window manager"
    xdotool type 42
    expect_copied " 42"
}

# The registers and memories windows have no close box; a close request that comes anyway hides
# the window as its key does, and one press of the key opens it again.
case_close_request_registers_memories() {
    start_desktop
    start_vexio
    local title key window hints
    for title in Registri Memorie; do
        key=alt+r
        [ "$title" = Memorie ] && key=alt+m
        xdotool key "$key"
        window=$(wait_window "$title")
        # _MOTIF_WM_HINTS: flags, functions, ...; functions given (bit 0) without close (0x20).
        hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
        read -r flags functions _ <<<"$hints"
        ((flags & 1 && !(functions & 0x20))) || fail "$title asks for a close box: $hints"
        wmctrl -i -c "$window"
        wait_hidden "$title"
        xdotool key "$key"
        wait_window "$title" >/dev/null
    done
    xdotool type 5
    expect_copied " 5"
}

# The language changes while the conversion window is open: the switch closes that window, the
# main window keeps the keyboard, and the window opens again in the new language.
case_language_switch_conversion_open() {
    start_desktop
    start_vexio
    xdotool key alt+i
    wait_window Misure >/dev/null
    wait_active Misure
    local open=Misure item letter title
    for item in "d Ma.*einheiten" "e Measures"; do
        read -r letter title <<<"$item"
        # "Menu", the main window's first menu title, then "&Lingua" and the language.
        xdotool mousemove --window "$main_window" 16 10 click 1
        xdotool key l "$letter"
        wait_hidden "$open"
        wait_active Vexio
        xdotool key Delete
        xdotool type 7
        expect_copied " 7"
        xdotool key alt+i
        wait_window "$title" >/dev/null
        open=$title
    done
}

# In the load dialog the keyboard does what the mouse does: Escape cancels, Enter on a file
# loads it as a double click would.
case_load_dialog_keys() {
    # The dialog opens on the test's home, where the program is started.
    local saved=$HOME
    printf 'type form1 42\nclick form1 entra\nclick form1 salva\nset Form6 Text1 "%s/conto"\nclick Form6 salva\n' \
        "$saved" | "$VEXIO_SCRIPT" --data-dir "$DATA_DIR" >/dev/null
    [ -f "$saved/conto.95d" ] || fail "no snapshot to load"
    start_desktop
    start_vexio
    xdotool key F3
    wait_window "Carica un file" >/dev/null
    wait_active "Carica un file"
    xdotool key Escape
    wait_hidden "Carica un file"
    wait_active Vexio
    xdotool key F3
    wait_window "Carica un file" >/dev/null
    wait_active "Carica un file"
    xdotool key Down Return
    wait_hidden "Carica un file"
    wait_active Vexio
    expect_copied " 42"
}

window_width() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'
}

has_width() {
    test "$(window_width "$1")" = "$2"
}

# The zoom keys scale the windows and type nothing; the zoom comes back at the next start.
case_zoom_keys() {
    start_desktop
    start_vexio
    xdotool type 12
    xdotool key ctrl+plus
    poll has_width "$main_window" 365 || fail "main window $(window_width "$main_window") wide"
    xdotool key ctrl+equal ctrl+minus ctrl+0 ctrl+plus ctrl+plus
    poll has_width "$main_window" 438 || fail "main window $(window_width "$main_window") wide"
    expect_copied " 12"
    xdotool key Escape
    poll window_gone Vexio
    wait "$vexio_pid" || true
    start_vexio
    poll has_width "$main_window" 438 || fail "the zoom was not kept: $(window_width "$main_window")"
    grep -q '^zoom=150$' "$XDG_CONFIG_HOME/vexio/vexio.conf" || fail "no zoom in the desktop's configuration"
}

# A data folder that saves the state at exit, whose settings file lacks the colour record that
# every exit writes.
prepare_saving_at_exit() {
    rm -rf "$DATA_DIR"
    mkdir -p "$DATA_DIR"
    printf 'menu form1 uscita\nclick form1 off\n' | "$VEXIO_SCRIPT" --data-dir "$DATA_DIR" >/dev/null
    truncate -s $((13 * 34)) "$DATA_DIR/apb95z.dmc"
}

program_ended() {
    ! kill -0 "$vexio_pid" 2>/dev/null
}

# What the next start finds: X from the exit snapshot, and the colour record written.
expect_saved() {
    local x
    x=$(printf 'state stack_x\n' | "$VEXIO_SCRIPT" --data-dir "$DATA_DIR")
    [ "$x" = "$1" ] || fail "the next start finds X = \"$x\", not $1"
    (($(stat -c %s "$DATA_DIR/apb95z.dmc") >= 15 * 34)) || fail "no colour written to the settings"
}

# Logout and shutdown end the program with a signal: it saves as its own exit does and ends well.
case_session_end_signals() {
    start_desktop
    local signal number=40
    for signal in TERM HUP; do
        prepare_saving_at_exit
        start_vexio
        number=$((number + 1))
        xdotool key Delete
        xdotool type "$number"
        expect_copied " $number"
        kill -s "$signal" "$vexio_pid"
        poll program_ended || fail "SIG$signal did not end the program"
        local status=0
        wait "$vexio_pid" || status=$?
        ((status == 0)) || fail "SIG$signal ended the program with status $status"
        expect_saved "$number"
    done
}

# The X server goes away under the program: it still saves what its exit saves.
case_lost_display() {
    prepare_saving_at_exit
    start_desktop
    local x_server=${started_pids[0]}
    start_vexio
    xdotool key Delete
    xdotool type 777
    expect_copied " 777"
    kill "$x_server"
    poll program_ended || fail "the program outlived its display"
    expect_saved 777
}

# --- Always on top, dialogs and companion windows as the window manager sees them ---

# A start with always on top on: the setting comes back through the exit snapshot.
start_on_top() {
    mkdir -p "$DATA_DIR"
    printf 'menu form1 uscita\nmenu form1 piano\nclick form1 off\n' |
        "$VEXIO_SCRIPT" --data-dir "$DATA_DIR" >/dev/null
    start_desktop
    start_vexio
    expect_above "$main_window" 1
}

# Menu, then its fifth item, "Sempre in primo piano".
toggle_on_top() {
    xdotool key alt
    xdotool key Down Down Down Down Down Return
}

has_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"
}

lacks_state() {
    xprop -id "$1" _NET_WM_STATE >/dev/null 2>&1 && ! has_state "$1" "$2"
}

# Whether the window manager keeps windows above others on request; i3 has no such band (its
# floating windows lie above the tiled ones anyway) and leaves the state as it was.
keeps_above() {
    xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_ABOVE
}

# The window is above others exactly when `on` is 1, where the window manager has such a band.
expect_above() {
    local id=$1 on=$2 state=lacks_state
    keeps_above || return 0
    ((on)) && state=has_state
    poll "$state" "$id" _NET_WM_STATE_ABOVE ||
        fail "\"$(xdotool getwindowname "$id")\" is not on top $on: $(xprop -id "$id" _NET_WM_STATE)"
}

# The main window is the one it was at the start: the same X window, still shown as Vexio.
same_main_window() {
    local now
    now=$(wait_window Vexio)
    [ "$now" = "$main_window" ] || fail "the main window was made again: $main_window is now $now"
}

# Digits typed next reach the main display, so the keyboard is with the main window.
keys_reach_main() {
    wait_active Vexio
    xdotool key Delete
    xdotool type "$1"
    expect_copied " $1"
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p'
}

# The window is transient for the main window, as the window manager reads it.
expect_transient_for_main() {
    local owner
    owner=$(transient_for "$1")
    if [ -z "$owner" ] || (($(printf '%d' "$owner") != main_window)); then
        fail "\"$2\" is not transient for the main window: \"$owner\""
    fi
}

# Nothing of the program asks for attention: no window of it in the demands-attention state or
# with the urgency hint.
expect_no_alarm() {
    local id
    for id in $(xdotool search --pid "$vexio_pid" 2>/dev/null); do
        if has_state "$id" _NET_WM_STATE_DEMANDS_ATTENTION ||
            xprop -id "$id" WM_HINTS 2>/dev/null | grep -q -i urgen; then
            fail "\"$(xdotool getwindowname "$id" 2>/dev/null)\" demands attention"
        fi
    done
}

open_notepad() {
    click_main_key 3735 4260 495 375
    wait_window Form3
}

# Always on top changes on the windows that are open: the main window stays the same X window,
# it and every companion window are above others exactly while the setting is on, and the
# keyboard stays with the main window.
case_always_on_top_in_place() {
    start_on_top
    xdotool key alt+r
    local companions=("$(wait_window Registri)")
    companions+=("$(open_notepad)")
    keys_reach_main 12
    local on id
    for on in 0 1 0; do
        toggle_on_top
        for id in "$main_window" "${companions[@]}"; do
            expect_above "$id" "$on"
        done
        same_main_window
        keys_reach_main 3$on
    done
    expect_no_alarm
}

close_by_escape() { xdotool key Escape; }
close_by_cancel_key() { click_place "$1" 3840 3480 1035 375 4125; }
close_by_window_manager() { wmctrl -i -c "$1"; }
close_by_saving() {
    xdotool type conto
    xdotool key Return
}

# The snapshot dialogs belong to the main window and open over it; however the save dialog
# closes, the keyboard is back with the main window, which is the same window, on top again.
case_dialogs_over_main_on_top() {
    start_on_top
    xdotool key alt+r
    local registers way dialog
    registers=$(wait_window Registri)
    for way in escape cancel_key window_manager saving; do
        xdotool key F2
        dialog=$(wait_window "Salva un file")
        wait_active "Salva un file"
        expect_transient_for_main "$dialog" "Salva un file"
        expect_over_main "$dialog"
        expect_stacked_above "$dialog" "$registers"
        "close_by_$way" "$dialog"
        wait_hidden "Salva un file"
        keys_reach_main 4${#way}
        same_main_window
        expect_above "$main_window" 1
    done
    test -f "$HOME/conto.95d" || fail "the snapshot was not saved"
    # After the load dialog, always on top goes off with the keyboard kept.
    xdotool key F3
    dialog=$(wait_window "Carica un file")
    expect_transient_for_main "$dialog" "Carica un file"
    xdotool key Escape
    wait_hidden "Carica un file"
    keys_reach_main 56
    toggle_on_top
    expect_above "$main_window" 0
    keys_reach_main 78
    same_main_window
    expect_no_alarm
}

# Where the window manager keeps the windows in the order it stacks them, bottom first, the
# first window lies above the second; managers without that list (or without an above band)
# are not asked.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local position=0 id first=-1 second=-1
    for id in $order; do
        (($(printf '%d' "$id") == $1)) && first=$position
        (($(printf '%d' "$id") == $2)) && second=$position
        position=$((position + 1))
    done
    ((first > second && second >= 0))
}

expect_stacked_above() {
    keeps_above || return 0
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "window id" || return 0
    poll stacked_above "$1" "$2" ||
        fail "\"$(xdotool getwindowname "$1")\" lies under \"$(xdotool getwindowname "$2")\""
}

# A window's place and size on the screen: x y width height.
geometry() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^[XYWIDTHEGH]*=//p' | head -n 4 | xargs
}

# The dialog's middle lies over the main window.
expect_over_main() {
    local x y w h mx my mw mh
    read -r x y w h <<<"$(geometry "$1")"
    read -r mx my mw mh <<<"$(geometry "$main_window")"
    local cx=$((x + w / 2)) cy=$((y + h / 2))
    ((cx >= mx && cx < mx + mw && cy >= my && cy < my + mh)) ||
        fail "the dialog at $x,$y ${w}x$h is not over the main window at $mx,$my ${mw}x$mh"
}

# The companion windows are transient dialogs of the main window, which a tiling manager floats:
# the notepad keeps its own size at its place beside the main window, and none of them takes the
# keyboard on the way.
case_companions_float() {
    start_desktop
    start_vexio
    local spy=$session_dir/active.log
    xprop -root -spy _NET_ACTIVE_WINDOW >"$spy" 2>/dev/null &
    started_pids+=($!)
    poll test -s "$spy" || fail "the active window cannot be watched"
    xdotool key alt+r
    local registers notepad memories
    registers=$(wait_window Registri)
    notepad=$(open_notepad)
    xdotool key alt+m
    memories=$(wait_window Memorie)
    keys_reach_main 9
    local id
    for id in "$registers" "$notepad" "$memories"; do
        expect_transient_for_main "$id" "$(xdotool getwindowname "$id")"
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
            fail "\"$(xdotool getwindowname "$id")\" is not a dialog: $(xprop -id "$id" _NET_WM_WINDOW_TYPE)"
        if grep -q -i "$(printf '%#x' "$id")\$" "$spy"; then
            fail "\"$(xdotool getwindowname "$id")\" took the keyboard on opening: $(cat "$spy")"
        fi
    done
    # The notepad: 4800 x 2925 twips, 4460 right of and 3400 below the main window's corner.
    local x y w h mx my
    read -r x y w h <<<"$(geometry "$notepad")"
    read -r mx my _ _ <<<"$(geometry "$main_window")"
    ((w == 320 && h >= 195 && h < 240)) || fail "the notepad is ${w}x$h"
    ((x - mx == 297 && y - my > 220 && y - my < 240)) ||
        fail "the notepad is at $((x - mx)),$((y - my)) from the main window"
    expect_no_alarm
}

"case_$case_name"
