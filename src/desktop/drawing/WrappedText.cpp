// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/WrappedText.h"

#include <string_view>
#include <vector>

namespace zolga::desktop {

// Breaks the line with WrapLine, which works on UTF-8 and measures through `advance`, and turns
// the pieces back into Qt strings. The pieces must be views into `text`, since the remainder is
// found by pointer distance, so `utf8` has to outlive the loop.
QStringList WrappedLines(const QString& line, const QFontMetricsF& fm, LineRoom room, int most) {
  const QByteArray utf8 = line.toUtf8();
  const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  const auto advance = [&fm](std::string_view ch) {
    return fm.horizontalAdvance(QString::fromUtf8(ch.data(), static_cast<qsizetype>(ch.size())));
  };
  QStringList out;
  for (const std::string_view piece : WrapLine(text, room, advance)) {
    // With `most` at 1 the first piece already takes everything; at 0 this never matches and
    // nothing is capped.
    if (out.size() + 1 == most) {
      // The last line allowed takes the rest of the text from here on.
      const std::string_view rest = text.substr(static_cast<std::size_t>(piece.data() - text.data()));
      out << QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
      break;
    }
    out << QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
  }
  return out;
}

}  // namespace zolga::desktop
