#pragma once

#include "forms/form.h"

class QKeyEvent;

namespace vexio::inline qt_host {

// The key stroke a form model sees for a Qt key press: the Windows key code
// of the key (0 when it has none here), the character it types (0 for none;
// Tab and Delete type none) and Alt.
KeyStroke key_stroke_of(const QKeyEvent& event);

}  // namespace vexio::inline qt_host
