#include "flow/Ending.h"

#include <array>
#include <initializer_list>
#include <string>

#include "audio/Music.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "model/NumberText.h"
#include "view/MapView.h"

namespace zolga {

namespace {
constexpr const char* kVictoryTrack = "14";
constexpr const char* kDefeatTrack = "15";
constexpr int kPageSeconds = 3;

// The credit pages after the opening page of the ending, one per phase from 1001 on.
// Role lines are indented by five ideographic spaces, names by seven.
const std::initializer_list<const char*> kCreditPages[] = {
    {"＜ゾルガ＞"},
    {"＜ゾルガ＞", "　　　　　原作　トルヴァン『ゾルガ』"},
    {"＜ゾルガ＞", "　　　　　キャラクターデザイン", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　マップデザイン", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　アイコンデザイン", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　プログラム", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　アドバイザー", "　　　　　　　ケスリカ"},
    {"＜ゾルガ＞", "　　　　　サンクス", "　　　　　　　モンデラ", "　　　　　　　ピルカノ", "　　　　　　　サブロネ"},
    {"＜ゾルガ＞", "　　　　　ディレクター", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　プロデューサー", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　エグゼグプロデューサー", "　　　　　　　トルヴァン"},
    {"＜ゾルガ＞", "　　　　　制作", "　　　　　　　Ｚｕｌｍ"},
};

std::string JoinLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += kCRLF;
    text += line;
  }
  return text;
}

std::string StaffRollPage(const GameState& s, int page) {
  if (page == phase::Victory) return "見事に" + s.hero(s.playerForce + 1).name + "は全土を統一したのであった";
  return JoinLines(kCreditPages[page - phase::Victory - 1]);
}

// The user's leader's face blown up over the whole map.
void DrawVictoryFace(Game& g) {
  const Point o = faceOrigin(g.s.playerForce + 1);
  StretchRect(g.ui.picMAIN, 0, 0, kMapWidth, kMapHeight, g.pics.faces, o.x, o.y, kFaceSize, kFaceSize);
  RefreshMapSurface(g);
}
}  // namespace

void CheckGameEnd(Game& g) {
  GameState& s = g.s;
  bool ownsSome = false;
  bool ownsAll = true;
  for (const Country& c : s.countries) {
    if (c.owner == s.playerForce) {
      ownsSome = true;
    } else {
      ownsAll = false;
    }
  }
  // No defeat is recognised while the title and the new-game menus are up.
  if (s.phase > phase::AnswerForce && !ownsSome) {
    s.playerDefeated = true;
    return;
  }
  s.playerDefeated = false;
  if (!ownsAll) return;
  s.phase = phase::Victory;
  DrawVictoryFace(g);
  PlayMusic(g, kVictoryTrack);
  HideMenuGroup(g.ui);
}

void AdvanceStaffRoll(Game& g) {
  GameState& s = g.s;
  const int page = s.phase;
  if (page < phase::Victory || page > phase::StaffRollLast) return;
  ShowMessage(g, StaffRollPage(s, page));
  g.wait.seconds = kPageSeconds;
  StartWait(g);
  s.phase = page == phase::StaffRollLast ? phase::GameOver : page + 1;
}

void ShowDefeat(Game& g) {
  const GameState& s = g.s;
  ShowMessage(g, s.hero(s.playerForce + 1).name + "は志なかばにして息絶えた" + kCRLF + Num(s.currentCountry + 1) +
                     "番国戦略中");
  PlayMusic(g, kDefeatTrack);
}

}  // namespace zolga
