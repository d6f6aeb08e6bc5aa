// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings as a table model: a row for each of the twenty countries, or for each of
// the four forces with its totals. It reads the game state and never changes it.
#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "text/Translate.h"

namespace zolga {
struct GameState;
}

namespace zolga::desktop {

enum class StandingsColumn { Number, Force, King, Gold, Food, Development, PublicOrder, Soldiers, Training, Truce };
inline constexpr int kStandingsColumns = 10;
// The headings, as message ids; the totals' table heads its first column kCountHeading.
// TRANSLATORS: the headings of the standings table (F3).
inline constexpr const char* kStandingsHeadings[kStandingsColumns] = {
    N_("国"), N_("勢力"), N_("国王"), N_("金"), N_("食糧"), N_("土地開発度"), N_("治安度"), N_("兵士"), N_("兵士訓練度"), N_("停戦"),
};
inline constexpr const char* kCountHeading = N_("国の数");
// What sorting reads: the figure itself, where the cell shows a name or a colour.
inline constexpr int kSortRole = Qt::UserRole;

class StandingsModel : public QAbstractTableModel {
 public:
  enum class Rows { Countries, Forces };
  StandingsModel(const GameState& s, Rows rows, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

  // Row r as one line for a screen reader: each cell shown, after its heading.
  QString wholeRow(int row) const;

  // Whether a figure shown is no longer the game's.
  bool behind() const { return take() != shown_; }
  // Catches up with the game: only the cells whose figures changed are reported.
  void follow();

 private:
  using Row = std::array<long long, kStandingsColumns>;
  std::vector<Row> take() const;

  const GameState& s_;
  Rows rows_;
  std::vector<Row> shown_;
};

}  // namespace zolga::desktop
