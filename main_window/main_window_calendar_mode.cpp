// Calendar mode on the window: the layout the "&CAL" key switches, the label
// with today's date and the timer that keeps it current.
#include <algorithm>
#include <array>
#include <string_view>

#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"

namespace vexio::inline main_window {

namespace {

// The keys the calendar layout hides: the first bank but its first key, the
// angle unit, the conversion keys and, below, the second bank.
constexpr std::array<std::string_view, 6> kHiddenKeys{
    "interesse", "valore_attuale", "movimenti_periodici", "valore_futuro", "c_gra", "c_rad"};
constexpr int kSecondBankKeys = 20;

constexpr int kDateKeyWidth = 1000;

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
    on("Timer1").timer = [this](int) { today_timer(); };
}

void MainWindow::calendar_mode_on() {
    calendar_layout_state(st_);
    show_calendar_layout();
}

void MainWindow::show_calendar_layout() {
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

void MainWindow::show_normal_layout() {
    ctl("calend").visible = false;
    ctl("Timer1").enabled = false;
    show_as_designed("numero_periodi");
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
