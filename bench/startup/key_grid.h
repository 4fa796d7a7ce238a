#pragma once

// The key pad both comparison programs show: a grid of keys the size of the
// main window's, so that the host is measured against plain Qt on equal work.
namespace vexio::bench {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 13;  // 91 keys
inline constexpr int kKeyWidth = 33;
inline constexpr int kKeyHeight = 21;
inline constexpr int kGap = 7;
inline constexpr int kTop = 70;
inline constexpr int kWindowWidth = 292;
inline constexpr int kWindowHeight = 416;

inline int key_left(int column) {
    return 6 + column * (kKeyWidth + kGap);
}
inline int key_top(int row) {
    return kTop + row * (kKeyHeight + 5);
}

}  // namespace vexio::bench
