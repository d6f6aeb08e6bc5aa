// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last three autosaves on disk, the newest first: "Autosave.Dat", then
// "Autosave2.Dat" and "Autosave3.Dat", each with its history beside it.
#include <string>

namespace zolga {

inline constexpr int kAutosaveCount = 3;

// The autosave `age` turns back: 0 is the newest (AutosavePath), 2 the oldest kept.
std::string AutosavePathAt(const std::string& folder, int age);

// Makes room for a new newest autosave: each autosave moves one place older, its history
// with it, and the oldest of a full set goes. A gap stops the move, so that an autosave
// already one place back is never pushed out for nothing. Every step is one rename of a
// complete file, flushed to disk: a kill at any moment leaves each autosave that was
// whole whole, in one place or the next. False when a move failed.
bool RotateAutosaves(const std::string& folder);

}  // namespace zolga
