#include "core/decimal15.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace vexio::inline core {

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr std::array<std::uint64_t, 20> kPowers = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

constexpr std::uint64_t kLow = kPowers[14];   // the smallest 15-digit number
constexpr std::uint64_t kHigh = kPowers[15];  // the smallest 16-digit one

// round(v * 10^scale) exactly, ties to even, for 0 <= scale <= 22 and v = m * 2^-shift with
// 1 <= shift <= 79: m * 10^scale stays below 2^127.
std::uint64_t scaled_round(std::uint64_t m, int shift, int scale) {
    Uint128 p = m;
    for (int s = scale; s > 0; s -= 19)
        p *= kPowers[static_cast<std::size_t>(s > 19 ? 19 : s)];
    const Uint128 q = p >> shift;
    const Uint128 rest = p - (q << shift);
    const Uint128 half = Uint128{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (q & 1) != 0);
    return static_cast<std::uint64_t>(q) + (up ? 1 : 0);
}

// The digits of 10^14 <= n < 10^15 without its trailing zeros; returns how many.
int put_digits(char* out, std::uint64_t n) {
    int count = 15;
    // Halving steps find up to 15 trailing zeros in four divisions.
    for (const auto& [power, places] : {std::pair{kPowers[8], 8}, std::pair{kPowers[4], 4},
                                        std::pair{kPowers[2], 2}, std::pair{kPowers[1], 1}}) {
        if (n % power == 0) {
            n /= power;
            count -= places;
        }
    }
    for (int i = count - 1; i >= 0; --i, n /= 10)
        out[i] = static_cast<char>('0' + n % 10);
    return count;
}

// Exact integer arithmetic for the magnitudes people type and see (about 1e-8 up to 1e15),
// several times faster than a general formatter; nullopt leaves the rest to it.
std::optional<Decimal15> fast_decimal15(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    if (biased == 0) return std::nullopt;  // subnormal
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;  // v = m * 2^-shift, 2^52 <= m < 2^53
    if (shift < 1 || shift > 79) return std::nullopt;
    // v lies in [2^(52 - shift), 2^(53 - shift)), so this is its decimal exponent or one below.
    // 78913 / 2^18 is log10 2 closely enough for every binary exponent of a double.
    int exponent = ((52 - shift) * 78913) >> 18;
    int scale = 14 - exponent;
    if (scale < 0 || scale > 22) return std::nullopt;
    std::uint64_t n = scaled_round(m, shift, scale);
    if (n > kHigh) {
        // Sixteen digits: the exponent is one higher. Rounding again from n would round twice.
        ++exponent;
        if (--scale < 0) return std::nullopt;
        n = scaled_round(m, shift, scale);
    }
    if (n == kHigh) {
        // 9.99…9x rounded up to the next power of ten.
        n = kLow;
        ++exponent;
    }
    Decimal15 d;
    d.count = put_digits(d.digits, n);
    d.exponent = exponent;
    return d;
}

Decimal15 general_decimal15(double v) {
    // "d.dddddddddddddde±XX[X]"
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    Decimal15 d;
    d.digits[0] = buf[0];
    for (int i = 1; i < 15; ++i)
        d.digits[i] = buf[i + 1];
    int e = 0;
    for (const char* p = buf + 18; p < res.ptr; ++p)
        e = e * 10 + (*p - '0');
    d.exponent = buf[17] == '-' ? -e : e;
    d.count = 15;
    return d;
}

}  // namespace

Decimal15 to_decimal15(double v) {
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) return Decimal15{};
    if (const auto fast = fast_decimal15(v)) return *fast;
    Decimal15 d = general_decimal15(v);
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

Decimal15 round_decimal(Decimal15 d, int keep) {
    if (keep >= d.count) return d;
    if (keep < 0) return Decimal15{};
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            --i;
        if (i < 0) {
            // Every kept digit was a nine (or none was kept): the carry opens a new place.
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
            return d;
        }
        ++d.digits[i];
        d.count = i + 1;
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d.exponent = 0;
    return d;
}

}  // namespace vexio::inline core
