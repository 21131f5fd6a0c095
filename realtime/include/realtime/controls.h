#pragma once

// The hub's windows are built of the suite's window parts, named here as the hub's own.

#include "platform/controls.h"

namespace orrindel {

using platform::BackColor;
using platform::FixAndCentre;
using platform::Frame;
using platform::Label;
using platform::MakeButton;
using platform::MakeFrame;
using platform::MakeLabel;
using platform::MakePictureBox;
using platform::MakeTextBox;
using platform::PictureBox;
using platform::SetBackColor;
using platform::SetForeColor;

}  // namespace orrindel
