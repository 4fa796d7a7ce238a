#pragma once

#include <cmath>

namespace vexio::inline complex {

// How an arithmetic step failed; the numbers are those the messages show.
enum class Failure { None, Overflow, DivisionByZero, InvalidArgument, Other };

// 6 overflow, 11 division by zero, 5 an invalid argument and anything else.
int failure_number(Failure f);

// Arithmetic that records its first failure instead of producing infinities
// or NaNs, so that a key can stop and report it. After a failure the results
// are meaningless and only the failure counts.
class Arithmetic {
  public:
    Failure failure() const { return failure_; }
    bool failed() const { return failure_ != Failure::None; }
    void fail(Failure f) {
        if (failure_ == Failure::None) failure_ = f;
    }

    double check(double v) {
        if (std::isnan(v)) fail(Failure::Other);
        if (std::isinf(v)) fail(Failure::Overflow);
        return std::isfinite(v) ? v : 0.0;
    }
    // 0/0 counts as an overflow, like the runtime the formulas come from.
    double div(double a, double b) {
        if (b == 0) {
            fail(a == 0 ? Failure::Overflow : Failure::DivisionByZero);
            return 0;
        }
        return check(a / b);
    }
    double square(double v) { return check(v * v); }
    double exp(double v) { return check(std::exp(v)); }
    double ln(double v) {
        if (!(v > 0)) {
            fail(Failure::InvalidArgument);
            return 0;
        }
        return std::log(v);
    }
    double sqrt(double v) {
        if (v < 0) {
            fail(Failure::InvalidArgument);
            return 0;
        }
        return std::sqrt(v);
    }

  private:
    Failure failure_ = Failure::None;
};

// π as 4·arctan 1 and the degree factor π/180.
inline double pi() {
    return 4 * std::atan(1.0);
}
inline double degree() {
    return pi() / 180;
}

// -1 for negative values, +1 otherwise (0 counts as positive).
inline double sign_of(double v) {
    return v < 0 ? -1.0 : 1.0;
}

}  // namespace vexio::inline complex
