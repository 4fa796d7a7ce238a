#include "forms/window_frame.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

struct FrameCase {
    const char* name;
    int window_height;
    bool menu_bar;
    int client;
};

class ClientHeight : public ::testing::TestWithParam<FrameCase> {};

// The main window's two heights must give its designed client area; the compact strips of the
// companion windows keep no client area at all.
TEST_P(ClientHeight, LeavesTheTitleBordersAndMenuBarOut) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(client_height(c.window_height, c.menu_bar), c.client);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClientHeight,
                         ::testing::Values(FrameCase{"main_window_key_pad", 6915, true, 6240},
                                           FrameCase{"main_window_display_only", 1660, true, 985},
                                           FrameCase{"strip_of_title_and_menu_bar", 630, true, 0},
                                           FrameCase{"window_without_menu_bar", 4260, false, 3885}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
