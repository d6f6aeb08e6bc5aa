// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow/Ending.h"

#include <array>
#include <string>

#include "audio/Music.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/MapView.h"

namespace zolga {

namespace {
constexpr const char* kVictoryTrack = "14";
constexpr const char* kDefeatTrack = "15";
constexpr int kPageSeconds = 3;

// The credit pages after the opening page of the ending, one per phase from 1001 on,
// each one text for the translators. Role lines are indented by five ideographic
// spaces, names by seven.
constexpr const char* kCreditPages[] = {
    // TRANSLATORS: the staff roll, one page each; a role is indented by five ideographic
    // spaces (U+3000), a name by seven.
    N_("＜ゾルガ＞"),
    N_("＜ゾルガ＞\n　　　　　原作　トルヴァン『ゾルガ』"),
    N_("＜ゾルガ＞\n　　　　　キャラクターデザイン\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　マップデザイン\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　アイコンデザイン\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　プログラム\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　アドバイザー\n　　　　　　　ケスリカ"),
    N_("＜ゾルガ＞\n　　　　　サンクス\n　　　　　　　モンデラ\n　　　　　　　ピルカノ\n　　　　　　　サブロネ"),
    N_("＜ゾルガ＞\n　　　　　ディレクター\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　プロデューサー\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　エグゼグプロデューサー\n　　　　　　　トルヴァン"),
    N_("＜ゾルガ＞\n　　　　　制作\n　　　　　　　Ｚｕｌｍ"),
};

std::string StaffRollPage(const GameState& s, int page) {
  // TRANSLATORS: the first page of the ending; %1$s is the player's leader.
  if (page == phase::Victory)
    return Message(Tr("見事に%1$sは全土を統一したのであった"), {HeroName(s, s.playerForce + 1)});
  return Message(Tr(kCreditPages[page - phase::Victory - 1]));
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
  // The victory is the game's last event; the staff roll after it is none.
  if (page == phase::Victory) {
    ShowMessage(g, StaffRollPage(s, page));
  } else {
    ShowPrompt(g, StaffRollPage(s, page));
  }
  g.wait.seconds = kPageSeconds;
  StartWait(g);
  s.phase = page == phase::StaffRollLast ? phase::GameOver : page + 1;
}

void ShowDefeat(Game& g) {
  const GameState& s = g.s;
  // TRANSLATORS: shown at every turn after the player's defeat: %1$s is the player's fallen
  // leader, %2$d the country whose turn it is.
  ShowPrompt(g, Message(Tr("%1$sは志なかばにして息絶えた\n%2$d番国戦略中"),
                        {HeroName(s, s.playerForce + 1), s.currentCountry + 1}));
  PlayMusic(g, kDefeatTrack);
}

}  // namespace zolga
