// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of advice costs the event thread in the adviser's strip at 2x, as the
// band under the game (966 x 80) and as the column full screen stands beside it on a
// 1280 x 800 screen (314 x 772), each line broken to the column's width:
//
//   strip_bench [repaints, default 400]
//
// Two wide lines take turns with two others, so that every repaint sets new words.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/Fonts.h"
#include "drawing/FullScreen.h"
#include "drawing/ZoomLayout.h"
#include "window/AdviserStrip.h"

namespace {

using namespace zolga::desktop;
using Clock = std::chrono::steady_clock;

void Measure(const char* shape, bool column, QRect place, int repaints) {
  QWidget root;
  root.resize(1280, 800);
  ZoomLayout layout(root);
  auto* strip = new AdviserStrip(layout, &root);
  layout.setZoom(2);
  strip->setColumn(column);
  strip->setGeometry(place);
  QImage drawn(place.size(), QImage::Format_RGB32);
  const std::string texts[] = {
      "1日目（全10日）　攻撃側の一撃1580　守備側の一撃1320～1510\n見通し：4～5日目に攻撃側が撤退、守備側の兵士は残り1200人ほど",
      "19番国　金99999　食糧99999　兵士99999人　開発100％　治安100％　訓練100％\n"
      "コマンドを選んでください（数字キーでも選べます）",
  };
  std::vector<double> ms;
  for (int i = 0; i < repaints; ++i) {
    const auto t0 = Clock::now();
    strip->showAdvice(texts[i % 2]);
    strip->render(&drawn);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (const double v : ms) sum += v;
  std::printf("%s: %d changes, %lld lines shown, mean %.3f ms, median %.3f ms, longest %.3f ms\n", shape, repaints,
              static_cast<long long>(strip->lines().size()), sum / static_cast<double>(ms.size()), ms[ms.size() / 2],
              ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeTypeBold();
  QApplication app(argc, argv);
  QApplication::setFont(GothicFont(kWindowFontPx));
  const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
  Measure("band under the game", false, WindowPlaces(true, 2).strip, repaints);
  Measure("column beside the game", true, FullScreenPlaces(QSize(1280, 800), true, 2).strip, repaints);
  return 0;
}
