// Calendar mode itself: the "&CAL" key that switches the layout, the label
// with today's date and the timer that keeps it current.
#include <algorithm>
#include <array>
#include <string_view>

#include "main_window/main_window.h"
#include "main_window/main_window_tips.h"

namespace vexio::inline main_window {

namespace {

// The keys the calendar layout hides: the first bank but its first key, the
// angle unit, the conversion keys and, below, the second bank.
constexpr std::array<std::string_view, 6> kHiddenKeys{
    "interesse", "valore_attuale", "movimenti_periodici", "valore_futuro", "c_gra", "c_rad"};
constexpr int kSecondBankKeys = 20;

constexpr int kDateKeyWidth = 1000;
constexpr int kSineKeyWidth = 495;

constexpr Wording kDateKeyCaption{"D/gg", "D/tages", "D/days"};

constexpr int kSecondsPerDay = 24 * 60 * 60;
// The timer wakes at the next midnight, and at least this often so that a
// changed clock or a sleeping machine is caught up with soon.
constexpr int kLongestWaitMs = 60 * 1000;
constexpr int kShortestWaitMs = 200;

// Milliseconds from now to just past the next midnight, within the bounds above.
int wait_for_midnight(int seconds_since_midnight) {
    const int left = kSecondsPerDay - std::clamp(seconds_since_midnight, 0, kSecondsPerDay - 1);
    return std::clamp(left * 1000, kShortestWaitMs, kLongestWaitMs);
}

}  // namespace

void MainWindow::bind_calendar_handlers() {
    on("finest_data").click = [this](int) { calendar_key(); };
    on("punti").click = [this](int) { date_separator_key(); };
    on("Timer1").timer = [this](int) { today_timer(); };
}

void MainWindow::calendar_key() {
    begin_key();
    // A number or date being typed ends with its layout: the next digit starts
    // a new one, and lifts what was typed so that nothing is lost.
    if (!st_.new_entry) {
        st_.new_entry = true;
        st_.lift_disabled = false;
        st_.entry_text.clear();
        if (st_.exponent_entry) {
            end_exponent_display();
            format_x();
        }
    }
    if (st_.calendar_mode) {
        calendar_mode_off();
    } else {
        calendar_mode_on();
    }
}

void MainWindow::calendar_mode_on() {
    st_.scientific_layout = false;
    st_.x_from_keyboard = false;
    st_.reserved_i3 = 0;
    st_.calendar_mode = true;
    st_.entry_state = EntryState::CalendarIdle;

    for (std::string_view key : kHiddenKeys)
        ctl(key).visible = false;
    for (int i = 0; i < kSecondBankKeys; ++i)
        ctl("command2", i).visible = false;
    ctl("nom_giorno").visible = false;
    set_text("nom_giorno", "");
    Control& date_key = ctl("numero_periodi");
    date_key.text = std::string(kDateKeyCaption.in(st_.language));
    date_key.width = kDateKeyWidth;
    ctl("punti").visible = true;
    ctl("calend").visible = true;
    write_today();
    ctl("Timer1").enabled = true;
    apply_main_window_tips(*this, st_);
}

void MainWindow::calendar_mode_off() {
    st_.x_from_keyboard = false;
    st_.reserved_i3 = 0;
    st_.calendar_mode = false;
    st_.entry_state = EntryState::ScientificIdle;
    st_.calendar_return = false;
    st_.scientific_layout = true;

    ctl("calend").visible = false;
    ctl("Timer1").enabled = false;
    Control& sine = ctl("numero_periodi");
    sine.text = "sen";
    sine.width = kSineKeyWidth;
    for (std::string_view key : kHiddenKeys)
        ctl(key).visible = true;
    ctl("triangoli").visible = true;
    for (int i = 0; i < kSecondBankKeys; ++i)
        ctl("command2", i).visible = true;
    ctl("nom_giorno").visible = false;
    ctl("punti").visible = false;
    apply_main_window_tips(*this, st_);
}

void MainWindow::write_today() {
    Platform& p = s_.platform;
    const CivilDate today = p.today();
    set_text("calend", p.weekday_name(today) + "\n" + p.long_date(today));
    ctl("Timer1").interval_ms = wait_for_midnight(p.seconds_since_midnight());
}

void MainWindow::today_timer() {
    write_today();
}

}  // namespace vexio::inline main_window
