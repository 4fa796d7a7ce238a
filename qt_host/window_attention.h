#pragma once

class QWindow;

namespace vexio::inline qt_host {

// Takes back the window manager's attention flag from a window the program showed on purpose
// without the keyboard: KWin flags every window mapped with a user time of zero, which is how
// the others learn not to give it the keyboard. Does nothing off X11.
void clear_attention(QWindow& window);

}  // namespace vexio::inline qt_host
