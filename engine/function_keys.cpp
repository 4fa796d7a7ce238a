// The one-key functions: y^x, e^x, square root, logarithms, 1/x, the three
// percentages, int, fra and the two angle conversions.
#include <array>
#include <string>

#include "core/stack.h"
#include "engine/keys.h"
#include "functions/scientific.h"
#include "functions/scientific_trig.h"

namespace vexio::inline engine {

namespace {

// The steps of a one-key function, done in the key's own order.
enum class FnStep { CancelPrefix, SaveLastX, Check, Store };
using enum FnStep;

// A key, its steps in order and its computation from Y and X. Where a check
// fails the steps before it stay done: 1/x has saved last x, Ln has dropped
// the prefix, square root and Log leave both alone.
struct FnKey {
    Key key;
    std::array<FnStep, 4> steps;
    int step_count;
    FunctionResult (*compute)(double y, double x);
};

FunctionResult plain(double v) {
    return {.value = v};
}

// int and fra keep a pending Mem, Ric or dec: after Mem, int, the next digit
// stores the integer part.
const std::array kFunctionKeys = std::to_array<FnKey>({
    {Key::SquareRoot,
     {Check, SaveLastX, Store, CancelPrefix},
     4,
     [](double, double x) { return square_root(x); }},
    {Key::NaturalLog,
     {CancelPrefix, Check, SaveLastX, Store},
     4,
     [](double, double x) { return natural_log(x); }},
    {Key::DecimalLog,
     {Check, SaveLastX, Store, CancelPrefix},
     4,
     [](double, double x) { return decimal_log(x); }},
    {Key::Reciprocal,
     {SaveLastX, Check, Store, CancelPrefix},
     4,
     [](double, double x) { return reciprocal(x); }},
    {Key::Percent, {CancelPrefix, SaveLastX, Store}, 3, percent},
    {Key::PercentOfTotal, {CancelPrefix, SaveLastX, Check, Store}, 4, percent_of_total},
    {Key::PercentDifference, {CancelPrefix, SaveLastX, Check, Store}, 4, percent_difference},
    {Key::IntegerPart,
     {SaveLastX, Store},
     2,
     [](double, double x) { return plain(integer_part(x)); }},
    {Key::FractionalPart,
     {SaveLastX, Store},
     2,
     [](double, double x) { return plain(fractional_part(x)); }},
    {Key::ToRadians,
     {SaveLastX, Store, CancelPrefix},
     3,
     [](double, double x) { return degrees_to_radians(x); }},
    {Key::ToDegrees,
     {SaveLastX, Store, CancelPrefix},
     3,
     [](double, double x) { return radians_to_degrees(x); }},
});

constexpr const char* kTitle = "Vexio";

void run_function_key(KeyRun& r, const FnKey& key) {
    CalcState& st = r.st;
    r.begin_key();
    const FunctionResult result = key.compute(st.stack_y(), st.stack_x());
    for (int i = 0; i < key.step_count; ++i) {
        const FnStep step = key.steps[static_cast<std::size_t>(i)];
        switch (step) {
            case CancelPrefix:
                r.cancel_prefix();
                break;
            case SaveLastX:
                st.last_x = st.stack_x();
                break;
            case Check:
            case Store:
                // A result beyond a double is found where it is stored.
                if (!result.ok()) {
                    r.show_error(*result.error);
                    return;
                }
                if (step == Store) st.stack_x() = result.value;
                break;
        }
    }
    r.show_result();
}

void power_fault(KeyRun& r, const char* first_line, int number) {
    r.sound(Sound::Error);
    r.ask(Message{std::string(first_line) + "\nErrore Nr.: " + std::to_string(number), kTitle});
}

}  // namespace

bool function_key(KeyRun& r, Key key) {
    for (const FnKey& k : kFunctionKeys) {
        if (k.key != key) continue;
        run_function_key(r, k);
        return true;
    }
    return false;
}

void power_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    st.last_x = st.stack_x();
    const PowerResult p = power(st.stack_y(), st.stack_x());
    if (p.fault != PowerFault::None) {
        power_fault(r, "Numeri troppo grandi.", static_cast<int>(p.fault));
        return;
    }
    st.stack_x() = p.value;
    drop(st);
    r.cancel_prefix();
    r.end_exponent_display();
    r.format_x();
}

void exp_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    r.cancel_prefix();
    st.last_x = st.stack_x();
    const PowerResult p = exponential(st.stack_x());
    if (p.fault != PowerFault::None) {
        power_fault(r, "Numero troppo grande.", static_cast<int>(p.fault));
        return;
    }
    st.stack_x() = p.value;
    r.show_result();
}

}  // namespace vexio::inline engine
