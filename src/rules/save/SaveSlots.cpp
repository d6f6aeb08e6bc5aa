// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SaveSlots.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/Calendar.h"
#include "flow/StartUp.h"
#include "save/Autosave.h"
#include "save/GameFiles.h"
#include "save/SlotFiles.h"
#include "save/SlotSummary.h"
#include "text/Translate.h"

namespace zolga {

namespace {
constexpr int kCancelSlot = 3;

bool IsSlotButton(int index) { return index >= 0 && index <= kCancelSlot; }
}  // namespace

void ShowFileMenu(Game& g, FileMenuUse use) {
  HideMenuGroup(g.ui);
  Frame& menu = g.ui.frame(fraFILE);
  const std::string folder = g.io.platform->saveFolder();
  for (int i = 0; i < kSlotCount; ++i)
    menu.buttons[static_cast<std::size_t>(i)].hint = SlotTooltip(ReadSlotSummary(SlotPath(folder, i)));
  menu.visible = true;
  ShowPrompt(g, use == FileMenuUse::Load ? Tr("ロードするファイルを選んでください")
                                         : Tr("セーブするファイルを選んでください"));
}

void SaveGame(Game& g, int index, void (*backToTurn)(Game&)) {
  if (!IsSlotButton(index)) return;
  g.ui.frame(fraFILE).visible = false;
  backToTurn(g);
  if (index == kCancelSlot) return;
  const bool written = WriteGameFile(g, SlotPath(g.io.platform->saveFolder(), index));
  g.io.messageBox->show(written ? Tr("現在のゲームデータを記録しました") : Tr("ゲームデータを記録できませんでした"));
}

void LoadGame(Game& g, int index) {
  if (!IsSlotButton(index)) return;
  if (index == kCancelSlot) {
    ResetToTitle(g);
    OfferContinue(g);
    g.ui.frame(fraFILE).visible = false;
    return;
  }
  // Whatever is wrong with the file or its folder, the state stays as it was and the
  // menu stays open.
  ResumeGame(g, SlotPath(g.io.platform->saveFolder(), index));
}

bool ResumeGame(Game& g, const std::string& path) {
  if (!ReadGameFile(g, path)) {
    // One Japanese text for both; the translation says what the slot's hint says.
    const bool empty = ReadSlotSummary(path).kind == SlotSummary::Kind::Empty;
    g.io.messageBox->show(empty ? TrC("empty slot", "ファイルが見つかりません")
                                : TrC("damaged slot", "ファイルが見つかりません"));
    return false;
  }
  RefreshMap(g);
  g.s.phase = phase::NextTurn;
  // The chronicle is the loaded game's from here on.
  g.chronicle.clear();
  ShowMessage(g, TrC("load", "それではゲームのスタートです"));
  HideMenuGroup(g.ui);
  g.ui.frame(fraFILE).visible = false;
  g.wait.seconds = 1;
  StartWait(g);
  return true;
}

}  // namespace zolga
