// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hovered country and the real mouse. A typed pick moves the hover onto a marker as
// the mouse would, and a prompt freezes it; neither moves the mouse, so once they have
// had their say the label over the map and the strip name what the mouse is on.

namespace zolga {

struct Game;

// The hover as a mouse at map pixel (x, y) would set it, the real mouse left where it is.
void HoverAt(Game& g, int x, int y);

// The label and the picked country brought back to what the real mouse is on (nothing
// when it is off the map), unless a number half typed names its own country.
void FollowPointer(Game& g);

}  // namespace zolga
