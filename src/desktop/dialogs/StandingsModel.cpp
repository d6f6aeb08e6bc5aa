// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StandingsModel.h"

#include <QBrush>
#include <QColor>

#include "base/History.h"
#include "model/GameState.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// Copies the game's figures into rows of plain numbers and serves the table's cells from that
// copy, so a view keeps the same figures until follow() takes a fresh copy and reports the rows
// that differ. A row is indexed by StandingsColumn, so the order of values pushed in take() must
// match that enum. A figure of -1 means there is nothing to show. Names are not part of the copy:
// data() looks them up in the live game state by the stored number.
constexpr int Col(StandingsColumn c) { return static_cast<int>(c); }

QColor ForceColour(int force) { return QColor::fromRgb(forceColour(force)); }

// The force's leader, by whom the map's colour is known.
QString LeaderName(const GameState& s, int force) { return QString::fromUtf8(HeroName(s, force + 1)); }

bool Percent(int column) {
  return column == Col(StandingsColumn::Development) || column == Col(StandingsColumn::PublicOrder) ||
         column == Col(StandingsColumn::Training);
}
}  // namespace

// take() reads s_ and rows_, so both must stay declared ahead of shown_ in the class. The game
// state is held by reference and must outlive the model.
StandingsModel::StandingsModel(const GameState& s, Rows rows, QObject* parent)
    : QAbstractTableModel(parent), s_(s), rows_(rows), shown_(take()) {}

int StandingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int StandingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kStandingsColumns; }

std::vector<StandingsModel::Row> StandingsModel::take() const {
  std::vector<Row> rows;
  if (rows_ == Rows::Countries) {
    for (int i = 0; i < kCountries; ++i) {
      const Country& c = s_.country(i);
      rows.push_back(Row{i + 1, c.owner, c.king, c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training,
                         c.truceMonths});
    }
    return rows;
  }
  const auto totals = TakeTotals(s_);
  for (int f = 0; f < kForces; ++f) {
    const ForceTotals& t = totals[static_cast<std::size_t>(f)];
    // A force row: how many countries in the number's place, no king, no percentages.
    rows.push_back(Row{t.countries, f, -1, t.gold, t.food, -1, -1, t.soldiers, -1, -1});
  }
  return rows;
}

QString StandingsModel::wholeRow(int row) const {
  // TRANSLATORS: what separates the cells of a standings row read by a screen reader.
  const QString separator = QString::fromUtf8(TrC("speech", "、"));
  QString words;
  for (int column = 0; column < kStandingsColumns; ++column) {
    const QString shown = data(index(row, column), Qt::DisplayRole).toString();
    if (shown.isEmpty()) continue;
    if (!words.isEmpty()) words += separator;
    // TRANSLATORS: one cell of a standings row read by a screen reader: the column's
    // heading (%1$s) and what the cell shows (%2$s).
    const std::string heading = headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    words += QString::fromStdString(FormatPlain(TrC("speech", "%1$s：%2$s"), {heading, shown.toStdString()}));
  }
  return words;
}

QVariant StandingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kStandingsColumns) return {};
  // A reader going down the first column hears each row whole; across it, each cell.
  if (role == Qt::AccessibleTextRole) return index.column() == 0 ? QVariant(wholeRow(index.row())) : QVariant();
  const Row& row = shown_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  const long long v = row[static_cast<std::size_t>(column)];
  const bool force = column == Col(StandingsColumn::Force);
  const bool king = column == Col(StandingsColumn::King);
  switch (role) {
    case kSortRole:
      if (force) return LeaderName(s_, static_cast<int>(v));
      if (king) return v < 0 ? QString() : QString::fromUtf8(ShortHeroName(s_, static_cast<int>(v)));
      return v;
    case Qt::DisplayRole:
      if (v < 0) return QString();
      if (force) return LeaderName(s_, static_cast<int>(v));
      if (king) return QString::fromUtf8(ShortHeroName(s_, static_cast<int>(v)));
      if (column == Col(StandingsColumn::Truce) && v == 0) return QString();
      // TRANSLATORS: a percentage in the standings' table: development, public order or training.
      if (Percent(column)) return QString::fromStdString(FormatPlain(TrC("standings", "%1$d%%"), {v}));
      return QString::number(v);
    case Qt::DecorationRole: return force ? QVariant(ForceColour(static_cast<int>(v))) : QVariant();
    case Qt::TextAlignmentRole:
      return force || king ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant StandingsModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kStandingsColumns) return {};
  if (section == Col(StandingsColumn::Number) && rows_ == Rows::Forces) return QString::fromUtf8(Tr(kCountHeading));
  return QString::fromUtf8(Tr(kStandingsHeadings[section]));
}

void StandingsModel::follow() {
  std::vector<Row> now = take();
  for (std::size_t r = 0; r < now.size(); ++r) {
    // The row count is fixed by the kind of table, so old and new rows pair up by index and no
    // rows are ever inserted or removed.
    if (now[r] == shown_[r]) continue;
    // Stored before the signal, because a view may call data() while handling it.
    shown_[r] = now[r];
    const int row = static_cast<int>(r);
    emit dataChanged(index(row, 0), index(row, kStandingsColumns - 1));
  }
}

}  // namespace zolga::desktop
