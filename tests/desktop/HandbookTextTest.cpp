// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's text against the game: every number it marks is the one the rules use,
// every page exists in both languages with the same headings and the same numbers in the
// same order, every link and picture leads somewhere, and every key it lists is one the
// game answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>

#include "app/Options.h"
#include "base/Phases.h"
#include "battle/BattleRules.h"
#include "HandbookMarks.h"
#include "dialogs/HandbookPages.h"
#include "input/Keys.h"
#include "input/WindowCommands.h"
#include "model/Arithmetic.h"
#include "model/Calendar.h"
#include "model/GameState.h"
#include "model/World.h"
#include "save/SlotFiles.h"
#include "support/TestGame.h"
#include "view/Dialogs.h"

namespace zolga::desktop {
namespace {

// Runs over each language and page, so a new language folder or a new entry in kHandbookPages is
// tested without a change here. Page loads the text afresh at each call and the tests share no
// changing state, so they can run in any order. MarksOf turns a page into marks, which are
// compared between languages by key and then with RuleNumbers by value. The keys of the controls
// page take another path: ParseKey makes a ListedKey of each name, and GameAnswers puts it to the
// game's own key functions.
const QStringList& kLanguages = kHandbookLanguages;

// A page that cannot be opened comes back empty, and the loops over marks and links would pass
// over it in silence. The test that every page exists is the one that catches it.
QString Page(const QString& language, const char* page) { return HandbookPage(language, page); }

// What each mark stands for, from the rules' own constants; the worked examples are
// HandbookExamplesTest's.
const std::map<QString, long long>& RuleNumbers() {
  // A key added here must also be marked on some page, or the test of the marked numbers fails.
  // The harvest month is one more than its constant because the pages count months from 1. The
  // staff pages run from Victory to StaffRollLast with both ends counted, hence the + 1. The 1LL
  // makes the page steps multiply as long long.
  static const std::map<QString, long long> numbers = {
      {QStringLiteral("countries"), kCountries},
      {QStringLiteral("months"), kMonthsPerYear},
      {QStringLiteral("harvest-month"), kHarvestMonth + 1},
      {QStringLiteral("tax-month"), 1},
      {QStringLiteral("harvest-factor"), kHarvestFactor},
      {QStringLiteral("tax-factor"), kTaxFactor},
      {QStringLiteral("full"), kFullFigure},
      {QStringLiteral("cap-soldiers"), kCapSoldiers},
      {QStringLiteral("cap-goods"), kCapGoldFood},
      {QStringLiteral("develop-cost"), kDevelopmentCostPerPoint},
      {QStringLiteral("inspect-cost"), kInspectionCostPerPoint},
      {QStringLiteral("invade-food"), kInvasionFoodPerSoldier},
      {QStringLiteral("growth-step"), kGrowthStep},
      {QStringLiteral("growth-base"), kGrowthBase},
      {QStringLiteral("command-experience"), kCommandExperience},
      {QStringLiteral("sale-rate"), kFoodPerGold},
      {QStringLiteral("slider-max"), kSliderLimit},
      {QStringLiteral("hire-cost"), kHireCost},
      {QStringLiteral("recruit-training"), kRecruitTraining},
      {QStringLiteral("truce-months"), kTruceAfterInvasion},
      {QStringLiteral("battle-days"), kLastBattleDay},
      {QStringLiteral("battle-experience"), kBattleExperience},
      {QStringLiteral("power-experience"), kExperiencePerPower},
      {QStringLiteral("defender-luck"), kDefenderLuck},
      {QStringLiteral("defend-divisor"), kDefendDivisor},
      {QStringLiteral("soldier-step"), SliderUnit(DialogId::HEI, 0)},
      {QStringLiteral("soldier-page"), 1LL * SliderUnit(DialogId::HEI, 0) * kSliderLargeStep},
      {QStringLiteral("goods-step"), SliderUnit(DialogId::KOME, 0)},
      {QStringLiteral("goods-page"), 1LL * SliderUnit(DialogId::KOME, 0) * kSliderLargeStep},
      {QStringLiteral("slots"), kSlotCount},
      {QStringLiteral("staff-pages"), phase::StaffRollLast - phase::Victory + 1},
      {QStringLiteral("zoom-most"), kMaxZoom},
  };
  return numbers;
}

// Keeps just the runs of # signs, since the heading words differ between languages: "# A" followed
// by "## B" gives "#", "##".
QStringList HeadingLevels(const QString& md) {
  QStringList levels;
  bool fenced = false;
  for (const QString& line : md.split(QLatin1Char('\n'))) {
    // Inside a fenced block a line such as "# note" is no heading. The closing fence turns the
    // flag off and then goes on to the match, which it fails because it starts with backticks.
    if (line.startsWith(QLatin1String("```"))) fenced = !fenced;
    if (fenced) continue;
    static const QRegularExpression heading(QStringLiteral("^(#+) "));
    const auto m = heading.match(line);
    if (m.hasMatch()) levels << m.captured(1);
  }
  return levels;
}

TEST(HandbookText, EveryPageExistsInEveryLanguageWithTheSameHeadingsAndMarks) {
  ASSERT_GE(kLanguages.size(), 2) << "the Japanese and the English handbook at least";
  for (const char* page : kHandbookPages) {
    const QString ja = Page(QStringLiteral("ja"), page);
    ASSERT_FALSE(ja.isEmpty()) << page;
    // value(0) gives an empty string for a page without headings, so this fails with a message
    // instead of reading past the list.
    EXPECT_EQ(HeadingLevels(ja).value(0), QStringLiteral("#")) << page << " opens with its title";
    QStringList jaKeys;
    // Only keys are compared here, in order and with repeats kept; the values are left to the next
    // test.
    for (const Mark& m : MarksOf(ja)) jaKeys << m.key;
    for (const QString& language : kLanguages) {
      SCOPED_TRACE(language.toStdString() + "/" + page);
      const QString other = Page(language, page);
      ASSERT_FALSE(other.isEmpty());
      EXPECT_EQ(HeadingLevels(ja), HeadingLevels(other));
      QStringList keys;
      for (const Mark& m : MarksOf(other)) keys << m.key;
      EXPECT_EQ(jaKeys, keys) << "the same rules' numbers in the same order";
    }
  }
  // No page in a language's folder that the contents do not list.
  for (const QString& language : kLanguages) {
    // Each listed page was found above, so an equal count leaves no room for an extra file.
    const QStringList files = QDir(QStringLiteral(ZOLGA_HANDBOOK_DIR "/") + language).entryList({"*.md"});
    EXPECT_EQ(files.size(), static_cast<qsizetype>(kHandbookPages.size())) << language.toStdString();
  }
}

TEST(HandbookText, EveryMarkedNumberIsTheOneTheRulesUse) {
  // Filled across all languages together: one statement in one language is enough here, and the
  // equal key lists of the test above carry it to the others.
  std::set<QString> used;
  for (const QString& language : kLanguages)
    for (const char* page : kHandbookPages)
      for (const Mark& m : MarksOf(Page(language, page))) {
        // Only digits directly after the mark count: "<!--#full-->100" reads as 100, a space in
        // between leaves the number empty, and "1,000" would read as 1.
        ASSERT_FALSE(m.number.isEmpty()) << m.key.toStdString() << " marks no number (" << page << ")";
        // Skipped before the lookup, as RuleNumbers has no entry for the worked examples.
        if (ExampleMarks().count(m.key)) continue;
        const auto rule = RuleNumbers().find(m.key);
        // Must be an ASSERT: the next line dereferences the iterator.
        ASSERT_NE(rule, RuleNumbers().end()) << "no rule is named " << m.key.toStdString() << " (" << page << ")";
        EXPECT_EQ(m.number.toLongLong(), rule->second)
            << language.toStdString() << "/" << page << ": " << m.key.toStdString() << " is "
            << rule->second << " in the rules";
        used.insert(m.key);
      }
  for (const auto& [key, value] : RuleNumbers()) EXPECT_TRUE(used.count(key)) << key.toStdString() << " is never stated";
}

TEST(HandbookText, EveryLinkAndPictureLeadsToAFile) {
  // The target ends at a #, so "](battles.md#days)" is checked as "battles.md" and its anchor is
  // not looked up. A link of an anchor alone, "](#days)", does not match at all.
  static const QRegularExpression link(QStringLiteral("\\]\\(([^)#]+)(#[^)]*)?\\)"));
  for (const QString& language : kLanguages)
    for (const char* page : kHandbookPages)
      for (auto it = link.globalMatch(Page(language, page)); it.hasNext();) {
        const QString target = it.next().captured(1);
        // Targets are relative to the page's own language folder, as a reader of the page would
        // follow them.
        const QString path = QStringLiteral(ZOLGA_HANDBOOK_DIR "/") + language + QLatin1Char('/') + target;
        EXPECT_TRUE(QFile::exists(path)) << language.toStdString() << "/" << page << " links to "
                                         << target.toStdString();
        if (target.endsWith(QLatin1String(".png"))) {
          EXPECT_TRUE(target.contains(QLatin1Char('-') + language + QLatin1String(".png")))
              << target.toStdString() << ": a picture of the page's own language";
        }
      }
}

// A key as the controls page writes it: "Ctrl+N", "KP_Plus", "Shift+Tab", "F1", "5".
struct ListedKey {
  int key = 0;
  Qt::KeyboardModifiers mods;
};

// Strips the prefixes, then reads what is left: "KP_Plus" becomes Key_Plus with the keypad
// modifier. Prefixes are tried once each in the order Ctrl, Shift, KP, so "Shift+Ctrl+N" is
// refused. On false, out may already hold modifiers and must not be used.
bool ParseKey(QString name, ListedKey& out) {
  static const std::map<QString, int> named = {
      {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},     {"Tab", Qt::Key_Tab},     {"Left", Qt::Key_Left},
      {"Right", Qt::Key_Right},  {"Up", Qt::Key_Up},          {"Down", Qt::Key_Down},   {"PageUp", Qt::Key_PageUp},
      {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},     {"Plus", Qt::Key_Plus},
      {"Minus", Qt::Key_Minus},  {"Equal", Qt::Key_Equal},   {"Space", Qt::Key_Space}};
  // Clears what an earlier call left, so a caller may reuse one ListedKey.
  out = {};
  for (const auto& [prefix, mod] : {std::pair{"Ctrl+", Qt::ControlModifier}, std::pair{"Shift+", Qt::ShiftModifier},
                                    std::pair{"KP_", Qt::KeypadModifier}})
    if (name.startsWith(QLatin1String(prefix))) {
      out.mods |= mod;
      name.remove(0, static_cast<int>(qstrlen(prefix)));
    }
  if (const auto n = named.find(name); n != named.end()) {
    out.key = n->second;
  } else if (name.size() == 1 && (name[0].isDigit() || name[0].isUpper())) {
    // Qt's codes for digits and capital letters are their character codes. A lone "F" is taken
    // here, before the function keys.
    out.key = name[0].unicode();
  } else if (name.startsWith(QLatin1Char('F')) && name.mid(1).toInt() >= 1) {
    // The function keys' codes follow one another: "F11" gives Key_F1 + 10. toInt yields 0 for
    // anything but a number, so a word like "Foo" is refused.
    out.key = Qt::Key_F1 + name.mid(1).toInt() - 1;
  } else {
    return false;
  }
  return true;
}

// Whether some part of the game answers the key: the window's commands (zoom, full
// screen, the strip, F1), the game's keys (digits, Enter, Escape), the quantity dialogs',
// the aids' (F2, F3, Ctrl+N), mute, the handbook's own search, or Space, which presses the
// menu button Tab has given the focus (the buttons take it from Tab alone).
bool GameAnswers(const ListedKey& k) {
  const QKeyEvent e(QEvent::KeyPress, k.key, k.mods);
  const bool keypad = k.mods & Qt::KeypadModifier;
  // GameKeyCode and DialogKeyCode are not told about Ctrl, so without this guard "Ctrl+5" would
  // count as "5". Shift is not held back.
  const bool plain = !(k.mods & Qt::ControlModifier);
  return WindowCommandOf(e) != WindowCommand::None || (plain && GameKeyCode(k.key, keypad) >= 0) ||
         (plain && DialogKeyCode(k.key) >= 0) || AidKeyOf(k.key, k.mods) != AidKey::None ||
         (k.key == kMuteKey && k.mods == Qt::NoModifier) || (k.key == Qt::Key_Space && k.mods == Qt::NoModifier) ||
         QKeySequence(QKeyCombination(k.mods, static_cast<Qt::Key>(k.key))).matches(QKeySequence::Find) ==
             QKeySequence::ExactMatch;
}

TEST(HandbookText, EveryListedKeyIsOneTheGameAnswers) {
  static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
  for (const QString& language : kLanguages) {
    int listed = 0;
    std::set<WindowCommand> commands;
    std::set<AidKey> aids;
    for (const QString& line : Page(language, "controls").split(QLatin1Char('\n'))) {
      // The first column of a table's row holds the keys.
      if (!line.startsWith(QLatin1String("| `"))) continue;
      // The line starts with a bar, so section 0 is empty and section 1 is the first cell. One
      // cell may hold several keys, each in its own code span.
      const QString cell = line.section(QLatin1Char('|'), 1, 1);
      for (auto it = code.globalMatch(cell); it.hasNext();) {
        const QString name = it.next().captured(1);
        ListedKey k;
        ASSERT_TRUE(ParseKey(name, k)) << "cannot read the key " << name.toStdString();
        EXPECT_TRUE(GameAnswers(k)) << language.toStdString() << ": the game does not answer " << name.toStdString();
        // None goes into the sets too, which does no harm: only named commands and aids are looked
        // up below.
        commands.insert(WindowCommandOf(QKeyEvent(QEvent::KeyPress, k.key, k.mods)));
        aids.insert(AidKeyOf(k.key, k.mods));
        ++listed;
      }
    }
    // Guards against a changed table format that the row filter would no longer recognise. A key
    // listed twice counts twice.
    EXPECT_GT(listed, 20) << language.toStdString() << ": the controls page lists the keys in code spans";
    // And the other way round: every window command and every aid has its key listed.
    for (const WindowCommand c : {WindowCommand::ZoomIn, WindowCommand::ZoomOut, WindowCommand::ZoomReset,
                                  WindowCommand::FullScreen, WindowCommand::Help, WindowCommand::AdviserStrip,
                                  WindowCommand::Language})
      EXPECT_TRUE(commands.count(c)) << language.toStdString() << ": a window command's key is missing";
    // These lists are written out by hand, so a new command or aid is looked for only once it is
    // added to them.
    for (const AidKey a : {AidKey::Chronicle, AidKey::Standings, AidKey::NewGame})
      EXPECT_TRUE(aids.count(a)) << language.toStdString() << ": an aid's key is missing";
  }
}

// A key the game does not answer is caught: the check is not blind.
TEST(HandbookText, AnUnansweredKeyIsCaught) {
  ListedKey k;
  // The parse has to succeed, so that the refusal comes from GameAnswers and not from an
  // unreadable name.
  ASSERT_TRUE(ParseKey(QStringLiteral("F9"), k));
  EXPECT_FALSE(GameAnswers(k));
  // The digit alone is a game key; it is the Ctrl that must make the difference.
  ASSERT_TRUE(ParseKey(QStringLiteral("Ctrl+5"), k));
  EXPECT_FALSE(GameAnswers(k));
}

}  // namespace
}  // namespace zolga::desktop
