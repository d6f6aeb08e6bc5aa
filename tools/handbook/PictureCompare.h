// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a committed handbook picture still shows what the game draws. The pictures are
// drawn with the type's rendering pinned (pictures-fonts.conf), so on one machine a fresh
// picture equals the committed one to the last pixel. What may still differ on another
// machine is the shade of the type's antialiased edges, from another build of FreeType or
// of the IPA fonts; a digit or a word drawn anew moves whole pixels from ink to background,
// far more than any shade. So every pixel must match within kShade, and none may be off by
// more: a single stale digit fails.
#include <QImage>
#include <QRect>

namespace zolga::handbook {

// A colour channel may be off by this much and still count as the same.
inline constexpr int kShade = 24;

struct PictureDifference {
  bool sameSize = true;
  long long off = 0;  // pixels with a channel off by more than kShade
  QRect where;        // the smallest rectangle holding them
};

PictureDifference Difference(const QImage& fresh, const QImage& committed);

}  // namespace zolga::handbook
