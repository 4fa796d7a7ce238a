// The one-key functions: y^x, e^x, square root, logarithms, 1/x, the three
// percentages, int, fra and the two angle conversions.
#include <array>
#include <string>

#include "core/stack.h"
#include "functions/scientific.h"
#include "functions/scientific_trig.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

using enum MainWindow::FnStep;

constexpr const char* kTitle = "Vexio";

}  // namespace

// A key, its steps in order and its computation from Y and X. Where a check
// fails the steps before it stay done: 1/x has saved last x, Ln has dropped
// the prefix, square root and Log leave both alone.
struct MainWindow::FnKey {
    std::string_view control;
    std::array<FnStep, 4> steps;
    int step_count;
    FunctionResult (*compute)(double y, double x);
};

namespace {

FunctionResult plain(double v) {
    return {.value = v};
}

// int and fra keep a pending Mem, Ric or dec: after Mem, int, the next digit
// stores the integer part.
const std::array kFunctionKeys = std::to_array<MainWindow::FnKey>({
    {"radice",
     {Check, SaveLastX, Store, CancelPrefix},
     4,
     [](double, double x) { return square_root(x); }},
    {"logare",
     {CancelPrefix, Check, SaveLastX, Store},
     4,
     [](double, double x) { return natural_log(x); }},
    {"logar10",
     {Check, SaveLastX, Store, CancelPrefix},
     4,
     [](double, double x) { return decimal_log(x); }},
    {"inverso",
     {SaveLastX, Check, Store, CancelPrefix},
     4,
     [](double, double x) { return reciprocal(x); }},
    {"percentuale", {CancelPrefix, SaveLastX, Store}, 3, percent},
    {"perctot", {CancelPrefix, SaveLastX, Check, Store}, 4, percent_of_total},
    {"diffperc", {CancelPrefix, SaveLastX, Check, Store}, 4, percent_difference},
    {"intero", {SaveLastX, Store}, 2, [](double, double x) { return plain(integer_part(x)); }},
    {"frazionario",
     {SaveLastX, Store},
     2,
     [](double, double x) { return plain(fractional_part(x)); }},
    {"c_rad",
     {SaveLastX, Store, CancelPrefix},
     3,
     [](double, double x) { return degrees_to_radians(x); }},
    {"c_gra",
     {SaveLastX, Store, CancelPrefix},
     3,
     [](double, double x) { return radians_to_degrees(x); }},
});

}  // namespace

void MainWindow::bind_function_handlers() {
    for (const FnKey& k : kFunctionKeys)
        on(k.control).click = [this, &k](int) { run_function_key(k); };
    on("potenza").click = [this](int) { power_key(); };
    on("epotenza").click = [this](int) { exp_key(); };
    on("numero_periodi").click = [this](int) { sine_key(); };
    on("interesse").click = [this](int) { first_bank_key(cosine); };
    on("valore_attuale").click = [this](int) { first_bank_key(tangent); };
    on("movimenti_periodici").click = [this](int) { first_bank_key(arc_tangent); };
    on("valore_futuro").click = [this](int) { angle_unit_key(); };
    on("command2").click = [this](int i) { second_bank_key(i); };
}

void MainWindow::cancel_prefix() {
    if (st_.entry_state != EntryState::CalendarIdle &&
        st_.entry_state != EntryState::ScientificIdle)
        st_.entry_state = EntryState::Plain;
}

void MainWindow::run_function_key(const FnKey& key) {
    begin_key();
    const FunctionResult r = key.compute(st_.stack_y(), st_.stack_x());
    for (int i = 0; i < key.step_count; ++i) {
        switch (key.steps[static_cast<std::size_t>(i)]) {
            case CancelPrefix:
                cancel_prefix();
                break;
            case SaveLastX:
                st_.last_x = st_.stack_x();
                break;
            case Check:
            case Store:
                // A result beyond a double is found where it is stored.
                if (!r.ok()) {
                    show_error(*r.error);
                    return;
                }
                if (key.steps[static_cast<std::size_t>(i)] == Store) st_.stack_x() = r.value;
                break;
        }
    }
    show_result();
}

void MainWindow::power_fault(const char* first_line, int number) {
    play_error_sound(s_);
    s_.platform.message_box(std::string(first_line) + "\nErrore Nr.: " + std::to_string(number),
                            kTitle);
}

void MainWindow::power_key() {
    begin_key();
    st_.last_x = st_.stack_x();
    const PowerResult r = power(st_.stack_y(), st_.stack_x());
    if (r.fault != PowerFault::None) {
        power_fault("Numeri troppo grandi.", static_cast<int>(r.fault));
        return;
    }
    st_.stack_x() = r.value;
    drop(st_);
    cancel_prefix();
    end_exponent_display();
    format_x();
}

void MainWindow::exp_key() {
    begin_key();
    cancel_prefix();
    st_.last_x = st_.stack_x();
    const PowerResult r = exponential(st_.stack_x());
    if (r.fault != PowerFault::None) {
        power_fault("Numero troppo grande.", static_cast<int>(r.fault));
        return;
    }
    st_.stack_x() = r.value;
    show_result();
}

}  // namespace vexio::inline main_window
