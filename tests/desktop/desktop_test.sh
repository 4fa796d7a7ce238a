#!/usr/bin/env bash
# The real program on a desktop with a window manager, as a user at the keyboard meets it:
#
#   desktop_test.sh CASE VEXIO VEXIO_SCRIPT
#
# Results are read as the user would: the copy key F4 and the X clipboard, the active window,
# the processor time in /proc.
set -euo pipefail
case_name=$1
VEXIO=$2
VEXIO_SCRIPT=$3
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
    local saved=$session_dir/snapshots
    mkdir -p "$saved"
    printf 'type form1 42\nclick form1 entra\nclick form1 salva\nset Form6 Text1 "%s/conto"\nclick Form6 salva\n' \
        "$saved" | "$VEXIO_SCRIPT" --data-dir "$DATA_DIR" >/dev/null
    [ -f "$saved/conto.95d" ] || fail "no snapshot to load"
    # The dialog opens on the directory the program was started in.
    cd "$saved"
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

"case_$case_name"
