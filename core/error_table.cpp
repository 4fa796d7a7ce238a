/*
 * Finds the display text of a numeric error code by searching a constant table, then lets the
 * row's Wording choose the language. A code without a row gives an empty optional, which leaves
 * the fallback to the caller.
 */
#include "core/error_table.h"

#include <array>

#include "core/language.h"

namespace vexio::inline core {

namespace {

// The texts stand in the order Italian, German, English.
struct ErrorRow {
    ErrorCode code;
    Wording text;
};

// The English interface shows the Italian texts, with its own spelling of code 15.
constexpr std::array<ErrorRow, 10> kErrors{{
    {ErrorCode::Generic, {"Errore", "Fehler", "Errore"}},
    {ErrorCode::DivisionByZero, {"Divisione per zero", "Geteilt durch Null", "Divisione per zero"}},
    {ErrorCode::LogOfZero, {"Logaritmo di zero", "Logarithmus von Null", "Logaritmo di zero"}},
    {ErrorCode::RootOfZero, {"Radice di zero", "Würzel von Null", "Radice di zero"}},
    {ErrorCode::MissingSeparator, {"Manca /", "Es fehlt /", "Manca /"}},
    {ErrorCode::BadMonth, {"Mese errato", "Falscher Monat", "Mese errato"}},
    {ErrorCode::BadDay, {"Giorno errato", "Falscher Tag", "Giorno errato"}},
    {ErrorCode::NegativeNumber, {"Numero negativo", "Negative Nummer", "Numero negativo"}},
    {ErrorCode::OutOfRange,
     {"Fuori dei valori consentiti", "Außerhalb der zulässigen Werte",
      "Fori dei valori consentiti"}},
    {ErrorCode::RootOfNegative,
     {"Radice di numero negativo", "Wurzel von einer neg. Nummer", "Radice di numero negativo"}},
}};

}  // namespace

std::optional<std::string_view> error_text(int code, Language language) {
    for (const ErrorRow& row : kErrors) {
        // Compared as int because narrowing the argument to the enum's 16 bits could turn 65547
        // into 11, a valid code. The numbers have gaps, so they cannot serve as indexes.
        if (static_cast<int>(row.code) == code) return row.text.in(language);
    }
    return std::nullopt;
}

}  // namespace vexio::inline core
