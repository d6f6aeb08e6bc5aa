// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "advice/AdviceParts.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "commands/Outcomes.h"
#include "model/Arithmetic.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
constexpr int kNoButton = 1;

std::string Figures(const GameState& s) {
  const Country& c = s.current();
  // TRANSLATORS: the adviser's line of the country whose turn it is: its number, gold,
  // food, soldiers, development (%), public order (%) and training (%).
  return FormatPlain(Tr("%1$d番国　金%2$d　食糧%3$d　兵士%4$d人　開発%5$d％　治安%6$d％　訓練%7$d％"),
                {s.currentCountry + 1, c.gold, c.food, c.soldiers, c.development, c.publicOrder, c.training});
}

// Land development and city inspection: what the gold buys, or why it cannot.
std::string WorkLine(const FigureWork& w, const Country& c, const char* full, const char* buys, const char* short_) {
  if (w.before >= kFullFigure) return FormatPlain(Tr(full), {});
  if (!w.affordable) return FormatPlain(Tr(short_), {w.cost, c.gold});
  return FormatPlain(Tr(buys), {w.cost, w.before, w.after});
}

std::string DevelopLine(const GameState& s) {
  return WorkLine(DevelopmentWork(s), s.current(), N_("土地開発：開発度は100％で、これ以上あがりません"),
                  // TRANSLATORS: land development costs %1$d gold and raises development
                  // from %2$d to %3$d (%).
                  N_("土地開発：金%1$dで開発度%2$d％→%3$d％（手番終了）"),
                  // TRANSLATORS: land development needs %1$d gold; the country has %2$d.
                  N_("土地開発：金%1$dが要りますが、%2$dしかありません"));
}

std::string InspectLine(const GameState& s) {
  return WorkLine(InspectionWork(s), s.current(), N_("市街視察：治安度は100％で、これ以上あがりません"),
                  // TRANSLATORS: city inspection costs %1$d gold and raises public order
                  // from %2$d to %3$d (%).
                  N_("市街視察：金%1$dで治安度%2$d％→%3$d％（手番終了）"),
                  // TRANSLATORS: city inspection needs %1$d gold; the country has %2$d.
                  N_("市街視察：金%1$dが要りますが、%2$dしかありません"));
}

std::string TrainLine(const GameState& s) {
  const FigureWork w = TrainingWork(s);
  // TRANSLATORS: training is free and raises training from %1$d to %2$d (%).
  return FormatPlain(Tr("訓練：費用なしで訓練度%1$d％→%2$d％（手番終了）"), {w.before, w.after});
}

std::string SaleLine(const GameState& s, int food) {
  const Sale sale = SaleOutcome(s, food);
  // TRANSLATORS: %1$d food sold for %2$d gold: gold from %3$d to %4$d, food from %5$d to %6$d.
  return FormatPlain(Tr("食糧%1$dで金%2$d：金%3$d→%4$d　食糧%5$d→%6$d"),
                {food, food / kFoodPerGold, s.current().gold, sale.gold, s.current().food, sale.food});
}

std::string HireLine(const GameState& s, int count) {
  const Hiring h = HireOutcome(s, count);
  // TRANSLATORS: %1$d soldiers hired for %2$d gold: %3$d soldiers in all, training from
  // %4$d to %5$d (%).
  return FormatPlain(Tr("兵士%1$d人で金%2$d：兵士%3$d人　訓練度%4$d％→%5$d％"),
                {count, h.cost, h.soldiers, s.current().training, h.training});
}

std::string InvadeLine(const GameState& s) {
  const InvasionSupply need = InvasionSupplyOf(s);
  // TRANSLATORS: an invasion needs %1$d food; the country has %2$d.
  if (!need.enough) return FormatPlain(Tr("侵攻：食糧%1$dが要りますが、%2$dしかありません"), {need.food, s.current().food});
  // TRANSLATORS: an invasion takes %1$d food of the %2$d the country has.
  return FormatPlain(Tr("侵攻：食糧%1$d（所持%2$d）を携えて、隣の敵国に攻め込みます"), {need.food, s.current().food});
}

std::string StateButton(int b) {
  switch (b) {
    case 0: return Tr("政治：土地開発・市街視察・移動輸送・食糧売却");
    case 1: return Tr("軍事：侵攻・徴兵・訓練");
    case 2: return Tr("情報：どの国の数値も国王の能力も見られます（手番は続きます）");
    case 3: return Tr("時機を待つ：何もせずにこの国の手番を終えます");
    case 4: return Tr("記録：ゲームをファイルに記録します（手番は続きます）");
    default: return Tr("コマンドを選んでください（数字キーでも選べます）");
  }
}

std::string DomesticButton(const GameState& s, int b) {
  switch (b) {
    case 0: return DevelopLine(s);
    case 1: return InspectLine(s);
    case 2: return Tr("移動・輸送：隣の自国へ金・食糧・兵士を送り、国王も入れ替えられます（手番終了）");
    case 3: {
      const int all = s.current().food / kFoodPerGold * kFoodPerGold;
      // TRANSLATORS: food sells at one gold for ten; selling all (%1$d food) gives %2$d gold.
      return FormatPlain(Tr("食糧売却：食糧10につき金1。全部の%1$dなら金%2$d（手番は続きます）"), {all, all / kFoodPerGold});
    }
    case 4: return Tr("戻る：国政コマンドに戻ります");
    default: return StateButton(-1);
  }
}

std::string MilitaryButton(const GameState& s, int b) {
  switch (b) {
    case 0: return InvadeLine(s);
    case 1: {
      const int most = std::clamp(s.current().gold / kHireCost, 0, kCapSoldiers);
      const Hiring h = HireOutcome(s, most);
      // TRANSLATORS: hiring costs ten gold a soldier, at most %1$d; hiring all of them makes
      // %2$d soldiers, training from %3$d to %4$d (%).
      return FormatPlain(Tr("徴兵：1人につき金10、最大%1$d人。全員なら兵士%2$d人　訓練度%3$d％→%4$d％"),
                    {most, h.soldiers, s.current().training, h.training});
    }
    case 2: return TrainLine(s);
    case 3: return Tr("戻る：国政コマンドに戻ります");
    default: return StateButton(-1);
  }
}

// What 可 of the question now asked does.
std::string YesLine(const Game& g) {
  const GameState& s = g.s;
  const PendingOrder& o = s.order;
  switch (s.phase) {
    case phase::Develop: return DevelopLine(s);
    case phase::Inspect: return InspectLine(s);
    case phase::Train: return TrainLine(s);
    case phase::HireConfirm: return HireLine(s, o.hireCount);
    case phase::SaleConfirm: return SaleLine(s, o.saleFood);
    case phase::InvadeFood: return InvadeLine(s);
    case phase::InvadeConfirm: return {};
    case phase::SwapKings: return Tr("可で二人の国王を入れ替えます。どちらでも次に輸送する物資を決めます");
    case phase::TransportConfirm: {
      const Delivery d = TransportOutcome(s, s.targetCountry, o.moveGold, o.moveFood, o.moveSoldiers);
      // TRANSLATORS: what country %1$d holds once the transport has arrived: gold, food,
      // soldiers and training (%).
      return FormatPlain(Tr("%1$d番国は　金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％に"),
                    {s.targetCountry + 1, d.gold, d.food, d.soldiers, d.training});
    }
    default: return {};
  }
}

// The open dialog's amounts, as they stand.
std::string DialogLine(const Game& g) {
  const GameState& s = g.s;
  const auto value = [&g](DialogId d, int row) {
    const QuantityDialog& dlg = g.ui.dialog(d);
    return row < static_cast<int>(dlg.rows.size()) ? SliderUnit(d, row) * dlg.rows[static_cast<std::size_t>(row)].value
                                                   : 0;
  };
  if (g.ui.frmHEI.open) return HireLine(s, value(DialogId::HEI, 0));
  if (g.ui.frmKOME.open) return SaleLine(s, value(DialogId::KOME, 0));
  const Delivery d = TransportOutcome(s, s.targetCountry, value(DialogId::INPUT, 0), value(DialogId::INPUT, 1),
                                      value(DialogId::INPUT, 2));
  return FormatPlain(Tr("%1$d番国は　金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％に"),
                {s.targetCountry + 1, d.gold, d.food, d.soldiers, d.training});
}

// A country pointed at on the map while a destination or a target is asked for.
std::string PickedLine(const GameState& s, int t) {
  const Country& c = s.country(t);
  if (s.phase == phase::InvadePick) {
    // TRANSLATORS: country %1$d cannot be invaded now, for the reason %2$s.
    if (const char* why = InvasionRefusal(s, t)) return FormatPlain(Tr("%1$d番国：%2$s"), {t + 1, why});
    return InvasionAdvice(s, t);
  }
  if (s.phase == phase::TransportPick) {
    if (const char* why = TransportRefusal(s, t)) return FormatPlain(Tr("%1$d番国：%2$s"), {t + 1, why});
  }
  // TRANSLATORS: country %1$d on the map: its gold, food and soldiers.
  return FormatPlain(Tr("%1$d番国：金%2$d　食糧%3$d　兵士%4$d人"), {t + 1, c.gold, c.food, c.soldiers});
}

std::string PickPrompt(int phase) {
  switch (phase) {
    case phase::TransportPick:
      return Tr("送り先の隣の自国をクリックするか、番号を入力してください（右クリック・Escで取り消し）");
    case phase::InvadePick:
      return Tr("攻め込む隣の敵国をクリックするか、番号を入力してください（右クリック・Escで取り消し）");
    default: return Tr("見たい国をクリックするか、番号を入力してください（右クリック・Escで取り消し）");
  }
}
}  // namespace

std::string CommandAdvice(const Game& g) {
  const GameState& s = g.s;
  const Display& ui = g.ui;
  if (s.phase == phase::TransportPick || s.phase == phase::InvadePick || s.phase == phase::InfoPick) {
    const int t = ui.okVisible ? -1 : Hovered(g);
    if (t < 0) return Lines(PickPrompt(s.phase), Figures(s));
    if (s.phase == phase::InvadePick && InvasionRefusal(s, t) == nullptr) return PickedLine(s, t);
    return Lines(PickPrompt(s.phase), PickedLine(s, t));
  }
  if (s.phase == phase::InvadeConfirm) return InvasionAdvice(s, s.targetCountry);
  if (ui.anyDialogOpen()) return Lines(Figures(s), DialogLine(g));
  if (ui.frame(fraKAHI).visible) {
    if (Pointed(g, fraKAHI) == kNoButton) return Lines(Figures(s), Tr("否：何も変えずにメニューに戻ります"));
    return Lines(Figures(s), YesLine(g));
  }
  if (ui.okVisible && s.phase == phase::ResultShown) return Lines(Figures(s), Tr("OKで次の国の手番に移ります"));
  if (ui.frame(fraKUNI).visible) return Lines(Figures(s), StateButton(Pointed(g, fraKUNI)));
  if (ui.frame(fraSEIZI).visible) return Lines(Figures(s), DomesticButton(s, Pointed(g, fraSEIZI)));
  if (ui.frame(fraGUNZI).visible) return Lines(Figures(s), MilitaryButton(s, Pointed(g, fraGUNZI)));
  if (ui.frame(fraFILE).visible)
    return Lines(Figures(s), Tr("記録するファイルを選んでください（前の記録は上書きされます）"));
  return Figures(s);
}

}  // namespace zolga
