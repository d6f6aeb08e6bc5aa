// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "advice/AdviceParts.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "commands/Outcomes.h"
#include "model/Arithmetic.h"
#include "model/Borders.h"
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
  return FormatPlain(TrN("%1$d番国　金%2$d　食糧%3$d　兵士%4$d人　開発%5$d％　治安%6$d％　訓練%7$d％",
                         "%1$d番国　金%2$d　食糧%3$d　兵士%4$d人　開発%5$d％　治安%6$d％　訓練%7$d％", Count(c.soldiers)),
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
  return FormatPlain(TrN("兵士%1$d人で金%2$d：兵士%3$d人　訓練度%4$d％→%5$d％",
                         "兵士%1$d人で金%2$d：兵士%3$d人　訓練度%4$d％→%5$d％", Count(count)),
                     {count, h.cost, h.soldiers, s.current().training, h.training});
}

std::string InvadeLine(const GameState& s) {
  const InvasionSupply need = InvasionSupplyOf(s);
  // TRANSLATORS: an invasion needs %1$d food; the country has %2$d.
  if (!need.enough) return FormatPlain(Tr("侵攻：食糧%1$dが要りますが、%2$dしかありません"), {need.food, s.current().food});
  // TRANSLATORS: an invasion takes %1$d food of the %2$d the country has.
  return FormatPlain(Tr("侵攻：食糧%1$d（所持%2$d）を携えて、隣の敵国に攻め込みます"), {need.food, s.current().food});
}

std::string StateButton(const Game& g, int b) {
  switch (b) {
    case 0: return Tr("政治：土地開発・市街視察・移動・輸送・食糧売却");
    case 1: return Tr("軍事：侵攻・徴兵・訓練");
    case 2: return Tr("情報：どの国の数値も国王の能力も見られます（手番は続きます）");
    case 3: return Tr("時機を待つ：何もせずにこの国の手番を終えます");
    case 4: return Tr("記録：ゲームをファイルに記録します（手番は続きます）");
    default:
      return PickWords(g, Tr("コマンドを選んでください（数字キーでも選べます）"),
                       Tr("コマンドを選んでください（十字キーで選び、%1$sで決定）"));
  }
}

std::string DomesticButton(const Game& g, int b) {
  const GameState& s = g.s;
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
    default: return StateButton(g, -1);
  }
}

std::string MilitaryButton(const Game& g, int b) {
  const GameState& s = g.s;
  switch (b) {
    case 0: return InvadeLine(s);
    case 1: {
      const int most = std::clamp(s.current().gold / kHireCost, 0, kCapSoldiers);
      const Hiring h = HireOutcome(s, most);
      // TRANSLATORS: hiring costs ten gold a soldier, at most %1$d; hiring all of them makes
      // %2$d soldiers, training from %3$d to %4$d (%); the turn ends.
      return FormatPlain(TrN("徴兵：1人につき金10、最大%1$d人。全員なら兵士%2$d人　訓練度%3$d％→%4$d％（手番終了）",
                             "徴兵：1人につき金10、最大%1$d人。全員なら兵士%2$d人　訓練度%3$d％→%4$d％（手番終了）",
                             Count(h.soldiers)),
                         {most, h.soldiers, s.current().training, h.training});
    }
    case 2: return TrainLine(s);
    case 3: return Tr("戻る：国政コマンドに戻ります");
    default: return StateButton(g, -1);
  }
}

// Country t once the transport of these amounts has arrived, and the kings' exchange
// when it was agreed to.
std::string DeliveryLine(const GameState& s, int gold, int food, int soldiers) {
  const Delivery d = TransportOutcome(s, s.targetCountry, gold, food, soldiers);
  const unsigned long n = Count(d.soldiers);
  if (s.order.swapKings)
    // TRANSLATORS: the two kings change places, and country %1$d holds this once the
    // transport has arrived: gold, food, soldiers and training (%).
    return FormatPlain(TrN("国王を入れ替え、%1$d番国は金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります",
                           "国王を入れ替え、%1$d番国は金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります", n),
                       {s.targetCountry + 1, d.gold, d.food, d.soldiers, d.training});
  // TRANSLATORS: what country %1$d holds once the transport has arrived: gold, food,
  // soldiers and training (%).
  return FormatPlain(TrN("%1$d番国は　金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります",
                         "%1$d番国は　金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります", n),
                     {s.targetCountry + 1, d.gold, d.food, d.soldiers, d.training});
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
    // The kings change places at the transport's own 可, not at this one.
    case phase::SwapKings: return Tr("可：輸送を最後に「可」で決めたときだけ、二人の国王が入れ替わります");
    case phase::TransportConfirm: return DeliveryLine(s, o.moveGold, o.moveFood, o.moveSoldiers);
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
  return DeliveryLine(s, value(DialogId::INPUT, 0), value(DialogId::INPUT, 1), value(DialogId::INPUT, 2));
}

// Why country t cannot be picked, with what the player needs to pick another: the
// neighbours, or the months of a truce.
std::string RefusalLine(const GameState& s, int t, Refusal why) {
  switch (why) {
    // TRANSLATORS: country %1$d, picked as a target, is of the player's own force.
    case Refusal::kOurs: return FormatPlain(Tr("%1$d番国は我が勢力の国です"), {t + 1});
    // TRANSLATORS: country %1$d, picked as a destination, is of another force.
    case Refusal::kNotOurs: return FormatPlain(Tr("%1$d番国は我が勢力の国ではありません"), {t + 1});
    case Refusal::kNotNeighbour: {
      std::string numbers;
      unsigned long n = 0;
      for (int j = 0; j < kCountries; ++j) {
        if (!bordersOf(s.currentCountry, j)) continue;
        if (n++ > 0) numbers += Tr("、");
        numbers += std::to_string(j + 1);
      }
      // TRANSLATORS: country %1$d does not border the country whose turn it is; %2$s lists
      // the numbers of the countries that do.
      return FormatPlain(TrN("%1$d番国は隣国ではありません（隣国：%2$s番国）", "%1$d番国は隣国ではありません（隣国：%2$s番国）", n),
                         {t + 1, numbers});
    }
    case Refusal::kTruce: {
      const int months = s.country(t).truceMonths;
      // TRANSLATORS: country %1$d is under truce for %2$d more months, as its information says.
      return FormatPlain(TrN("%1$d番国は休戦中：あと%2$dケ月は侵攻できません", "%1$d番国は休戦中：あと%2$dケ月は侵攻できません",
                             Count(months)),
                         {t + 1, months});
    }
    default: return {};
  }
}

Refusal PickRefusal(const GameState& s, int t) {
  if (s.phase == phase::InvadePick) return InvasionRefusalOf(s, t);
  if (s.phase == phase::TransportPick) return TransportRefusalOf(s, t);
  return Refusal::kNone;
}

// A country pointed at on the map while a destination or a target is asked for.
std::string PickedLine(const GameState& s, int t) {
  const Country& c = s.country(t);
  if (const Refusal why = PickRefusal(s, t); why != Refusal::kNone) return RefusalLine(s, t, why);
  if (s.phase == phase::InvadePick) return InvasionAdvice(s, t);
  // TRANSLATORS: country %1$d on the map: its gold, food and soldiers.
  return FormatPlain(TrN("%1$d番国：金%2$d　食糧%3$d　兵士%4$d人", "%1$d番国：金%2$d　食糧%3$d　兵士%4$d人", Count(c.soldiers)),
                     {t + 1, c.gold, c.food, c.soldiers});
}

std::string PickPrompt(const Game& g) {
  switch (g.s.phase) {
    case phase::TransportPick:
      return PickWords(g, Tr("送り先の隣の自国をクリックするか、番号を入力してください（右クリック・Escで取り消し）"),
                       Tr("送り先の隣の自国を十字キーで選び、%1$sで決めてください（%2$sで取り消し）"));
    case phase::InvadePick:
      return PickWords(g, Tr("攻め込む隣の敵国をクリックするか、番号を入力してください（右クリック・Escで取り消し）"),
                       Tr("攻め込む隣の敵国を十字キーで選び、%1$sで決めてください（%2$sで取り消し）"));
    default:
      return PickWords(g, Tr("見たい国をクリックするか、番号を入力してください（右クリック・Escで取り消し）"),
                       Tr("見たい国を十字キーで選び、%1$sで決めてください（%2$sで取り消し）"));
  }
}
}  // namespace

std::string CommandAdvice(const Game& g) {
  const GameState& s = g.s;
  const Display& ui = g.ui;
  if (s.phase == phase::TransportPick || s.phase == phase::InvadePick || s.phase == phase::InfoPick) {
    // A refused pick waits for OK: the strip says why, whatever the pointer is on.
    if (ui.okVisible) {
      const Refusal why = PickRefusal(s, s.targetCountry);
      if (why != Refusal::kNone) return Lines(RefusalLine(s, s.targetCountry, why), Tr("ＯＫで選び直します"));
    }
    const int t = ui.okVisible ? -1 : Hovered(g);
    if (t < 0) return Lines(PickPrompt(g), Figures(s));
    if (s.phase == phase::InvadePick && PickRefusal(s, t) == Refusal::kNone) return PickedLine(s, t);
    return Lines(PickPrompt(g), PickedLine(s, t));
  }
  if (s.phase == phase::InvadeConfirm) return InvasionAdvice(s, s.targetCountry);
  if (ui.anyDialogOpen()) return Lines(Figures(s), DialogLine(g));
  if (ui.frame(fraKAHI).visible) {
    if (Pointed(g, fraKAHI) == kNoButton)
      return Lines(Figures(s), s.phase == phase::SwapKings ? Tr("否：国王はそのままで、送る金・食糧・兵士を決めます")
                                                           : Tr("否：何も変えずにメニューに戻ります"));
    return Lines(Figures(s), YesLine(g));
  }
  if (ui.okVisible && s.phase == phase::ResultShown) return Lines(Figures(s), Tr("ＯＫで次の国の手番に移ります"));
  if (ui.frame(fraKUNI).visible) return Lines(Figures(s), StateButton(g, Pointed(g, fraKUNI)));
  if (ui.frame(fraSEIZI).visible) return Lines(Figures(s), DomesticButton(g, Pointed(g, fraSEIZI)));
  if (ui.frame(fraGUNZI).visible) return Lines(Figures(s), MilitaryButton(g, Pointed(g, fraGUNZI)));
  if (ui.frame(fraFILE).visible)
    return Lines(Figures(s), Tr("記録するファイルを選んでください（前の記録は上書きされます）"));
  return Figures(s);
}

}  // namespace zolga
