// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity dialogs from the keyboard: each key does what a click of the dialog's own
// slider, "全部", OK or 中止 does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Phases.h"
#include "router/Input.h"
#include "support/Fixtures.h"
#include "view/Dialogs.h"

namespace zolga::test {
namespace {

// The transport dialog for country 1: at most 100 gold steps, 800 food steps and 1200 soldiers.
using TransportKeys = TransportDialogOpen;

// One table row: the keys are sent in order to a single open dialog, and the last two fields
// describe the state after the final key, not after each one.
struct KeyRun {
  const char* name;
  std::vector<std::pair<int, bool>> keys;  // key, Shift held
  // Slider steps in row order (gold, food, soldiers), not the amounts shown: 800 food steps read
  // as 8000 on the label.
  std::vector<int> values;
  int focus;
};

class TransportKeyRun : public TransportKeys, public ::testing::WithParamInterface<KeyRun> {};

TEST_P(TransportKeyRun, MovesTheFocusedSlider) {
  // Nothing is reset between keys, so each one acts on the focus and values the previous one left.
  for (auto [key, shift] : GetParam().keys) DialogKey(g, DialogId::INPUT, key, shift);
  EXPECT_EQ(values(), GetParam().values);
  EXPECT_EQ(dlg().focus, GetParam().focus);
  EXPECT_TRUE(dlg().open);
}

// In TabGoesRoundTheRows two Tabs move the focus from row 0 to row 2, Right sets soldiers to 1,
// the third Tab wraps to row 0 and Page Up adds 10 there, giving {10, 0, 1}.
INSTANTIATE_TEST_SUITE_P(
    Keys, TransportKeyRun,
    ::testing::Values(
        KeyRun{"ArrowsMoveOne", {{kKeyRight, false}, {kKeyRight, false}, {kKeyUp, false}, {kKeyLeft, false}}, {2, 0, 0}, 0},
        KeyRun{"DownMovesBackAndStopsAtZero", {{kKeyDown, false}, {kKeyLeft, false}}, {0, 0, 0}, 0},
        KeyRun{"PagesMoveTen", {{kKeyPageUp, false}, {kKeyPageUp, false}, {kKeyPageDown, false}}, {10, 0, 0}, 0},
        KeyRun{"EndIsAllAndHomeIsZero", {{kKeyEnd, false}, {kKeyTab, false}, {kKeyEnd, false}, {kKeyHome, false}},
               {100, 0, 0}, 1},
        KeyRun{"TabGoesRoundTheRows",
               {{kKeyTab, false}, {kKeyTab, false}, {kKeyRight, false}, {kKeyTab, false}, {kKeyPageUp, false}},
               {10, 0, 1}, 0},
        KeyRun{"ShiftTabGoesBack", {{kKeyTab, true}, {kKeyEnd, false}}, {0, 0, 1200}, 2},
        KeyRun{"EndStopsAtTheMaximum", {{kKeyEnd, false}, {kKeyPageUp, false}, {kKeyRight, false}}, {100, 0, 0}, 0},
        KeyRun{"OtherKeysDoNothing", {{kKeyDigit1, false}, {kKeyDigit0, false}, {65, false}}, {0, 0, 0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransportKeys, EndWritesTheLabelAsAllDoes) {
  DialogKey(g, DialogId::INPUT, kKeyTab);
  DialogKey(g, DialogId::INPUT, kKeyEnd);
  // Copied before SliderAll runs on the same row, so the key's text is held apart from the
  // button's.
  const std::string byKey = dlg().rows[1].label;
  SliderAll(g, DialogId::INPUT, 1);
  EXPECT_EQ(dlg().rows[1].label, byKey);
  EXPECT_EQ(byKey, "食糧　 8000/ 8000");
}

TEST_F(TransportKeys, EnterIsOk) {
  DialogKey(g, DialogId::INPUT, kKeyPageUp);
  DialogKey(g, DialogId::INPUT, kKeyEnter);
  EXPECT_FALSE(dlg().open);
  EXPECT_EQ(g.s.phase, phase::TransportConfirm);
  // Page Up moved gold by 10 steps and the message says 100, so one gold step stands for 10 gold.
  EXPECT_NE(g.ui.lblMES.text.find("金　 100"), std::string::npos) << g.ui.lblMES.text;
}

TEST_F(TransportKeys, EscapeIsCancel) {
  DialogKey(g, DialogId::INPUT, kKeyEscape);
  EXPECT_FALSE(dlg().open);
  EXPECT_EQ(g.s.phase, phase::Command);
}

TEST_F(TransportKeys, ADialogThatIsNotOpenTakesNoKeys) {
  // Enter and Escape are the keys that would close a dialog, so a key routed to the open one by
  // mistake would show in the checks below.
  DialogKey(g, DialogId::HEI, kKeyEnter);
  DialogKey(g, DialogId::KOME, kKeyEscape);
  EXPECT_TRUE(dlg().open);
  EXPECT_EQ(g.s.phase, phase::TransportDialog);
}

TEST_F(TransportKeys, AFreshDialogStartsOnItsFirstRow) {
  DialogKey(g, DialogId::INPUT, kKeyTab);
  DialogKey(g, DialogId::INPUT, kKeyEscape);
  // Escape has put the phase back to Command, so it is set by hand before reopening. The focus was
  // on row 1 at closing, and opening must bring it back to 0.
  g.s.phase = phase::TransportDialog;
  OpenTransportDialog(g);
  EXPECT_EQ(dlg().focus, 0);
}

}  // namespace
}  // namespace zolga::test
