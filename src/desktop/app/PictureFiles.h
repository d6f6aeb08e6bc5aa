// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped pictures, read from the game folder into the core's surfaces.
#include <QIcon>
#include <QImage>
#include <optional>
#include <string>

#include "base/Game.h"

namespace zolga::desktop {

// Reads the map, the face sheet and the two frames from `folder` (ending in "/"), the
// frames with the labels of `language` (ruler_frame.png in Japanese, ruler_frame_en.png
// in English). On failure, the text to show the user, naming the file that is missing
// or damaged.
std::optional<std::string> LoadPictures(const std::string& folder, Pictures& out, const std::string& language = "ja");

Surface SurfaceFromImage(const QImage& img);

// The window icon from the icon pictures that exist (none is required).
QIcon LoadIcon(const std::string& folder);

}  // namespace zolga::desktop
