// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/Invariants.h"
#include "model/Scenarios.h"
#include "save/SaveFormat.h"

namespace zolga {
namespace {

// The state of the worked example: force 0 in the third month of 1560 at country 6,
// intelligence 1; country 1 holds the example's figures, the others a pattern.
GameState ExampleState() {
  GameState s;
  s.playerForce = 0;
  s.year = 1560;
  s.month = 2;
  s.currentCountry = 5;
  s.aiLevel = 1;
  for (int i = 0; i < kCountries; ++i) {
    Country& c = s.country(i);
    c = Country{i % 4, 100 * i, 10 * i, i, 2 * i, 3 * i, 4 * i, 0, i % 4, 0, 0};
  }
  s.country(0) = Country{0, 1500, 8000, 45, 60, 900, 40, 1, 0, 0, 0};
  s.hero(1).experience = 12;
  s.hero(18).experience = 7;
  return s;
}

std::string ExampleFile() {
  std::string f = " 0, 1560, 2, 5, 1\r\n";
  f += " 0, 1500, 8000, 45, 60, 900, 40, 1, 0\r\n";
  for (int i = 1; i < kCountries; ++i) {
    const auto n = [](long long v) { return " " + std::to_string(v); };
    f += n(i % 4) + "," + n(100 * i) + "," + n(10 * i) + "," + n(i) + "," + n(2 * i) + "," + n(3 * i) + "," +
         n(4 * i) + ", 0," + n(i % 4) + "\r\n";
  }
  f += " 0 \r\n 12 \r\n";
  for (int h = 2; h < 18; ++h) f += " 0 \r\n";
  f += " 7 \r\n";
  return f;
}

// The 204 fields of a good file, to be spoilt one at a time.
std::vector<std::string> ExampleFields() {
  std::vector<std::string> out;
  const std::string f = ExampleFile();
  std::string cur;
  for (char ch : f) {
    if (ch == ',' || ch == '\n') {
      out.push_back(cur);
      cur.clear();
    } else if (ch != '\r') {
      cur += ch;
    }
  }
  return out;
}

// Joins fields into the game's 40-line layout.
std::string Layout(const std::vector<std::string>& f) {
  std::string out;
  std::size_t k = 0;
  const auto line = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + f[k++];
    out += "\r\n";
  };
  line(5);
  for (int i = 0; i < kCountries; ++i) line(9);
  for (int h = 0; h < kSavedHeroes; ++h) line(1);
  return out;
}

constexpr std::size_t Field(int country, int j) { return 5 + 9 * static_cast<std::size_t>(country) + static_cast<std::size_t>(j); }
constexpr std::size_t Experience(int h) { return 185 + static_cast<std::size_t>(h); }

bool SameSavedPart(const GameState& a, const GameState& b) {
  if (a.playerForce != b.playerForce || a.year != b.year || a.month != b.month ||
      a.currentCountry != b.currentCountry || a.aiLevel != b.aiLevel)
    return false;
  for (int i = 0; i < kCountries; ++i) {
    const Country &x = a.country(i), &y = b.country(i);
    if (x.owner != y.owner || x.gold != y.gold || x.food != y.food || x.development != y.development ||
        x.publicOrder != y.publicOrder || x.soldiers != y.soldiers || x.training != y.training || x.king != y.king ||
        x.truceMonths != y.truceMonths)
      return false;
  }
  for (int h = 0; h < kSavedHeroes; ++h)
    if (a.hero(h).experience != b.hero(h).experience) return false;
  return true;
}

TEST(SaveFormat, WritesTheFortyLinesByteForByte) {
  const std::string text = WriteSave(ExampleState());
  EXPECT_EQ(text, ExampleFile());
  EXPECT_EQ(text.substr(0, 38), " 0, 1560, 2, 5, 1\r\n 0, 1500, 8000, 45,");
  EXPECT_EQ(text.substr(text.size() - 5), " 7 \r\n");
  ASSERT_EQ(ExampleFields().size(), static_cast<std::size_t>(kSavedFields));
}

TEST(SaveFormat, NegativeNumbersCarryTheirSignInPlaceOfTheBlank) {
  GameState s = ExampleState();
  s.country(3).gold = -5;
  EXPECT_NE(WriteSave(s).find("\r\n 3,-5, 30, 3, 6, 9, 12, 0, 3\r\n"), std::string::npos);
}

TEST(SaveFormat, ReadsBackWhatItWrote) {
  GameState loaded;
  ASSERT_TRUE(ParseSave(WriteSave(ExampleState()), loaded));
  EXPECT_TRUE(SameSavedPart(loaded, ExampleState()));
}

TEST(SaveFormat, LayoutOfFieldsAndBlanksDoesNotMatter) {
  const std::vector<std::string> f = ExampleFields();
  std::string oneLine;
  for (const std::string& v : f) oneLine += "   " + v + "  \t,";
  oneLine.back() = ' ';
  std::string unixLines = ExampleFile();
  for (std::size_t p; (p = unixLines.find('\r')) != std::string::npos;) unixLines.erase(p, 1);

  for (const std::string& text : {oneLine, unixLines, ExampleFile() + "garbage\r\n", ExampleFile() + " 99 \r\n"}) {
    GameState loaded;
    EXPECT_TRUE(ParseSave(text, loaded));
    EXPECT_TRUE(SameSavedPart(loaded, ExampleState()));
  }
}

TEST(SaveFormat, ShortOrUnreadableFilesAreRefused) {
  std::string thirtyNine = ExampleFile();
  thirtyNine.erase(thirtyNine.rfind(" 7 \r\n"));
  std::string cut = ExampleFile().substr(0, 100);
  // Blanks do not part fields: only commas and line ends do.
  std::string blanksForCommas = ExampleFile();
  for (char& ch : blanksForCommas)
    if (ch == ',') ch = ' ';
  for (const std::string& text : {thirtyNine, cut, std::string(), std::string("\r\n\r\n"), blanksForCommas}) {
    GameState s;
    EXPECT_FALSE(ParseSave(text, s));
  }
}

// Values the game cannot play with are refused; figures above the caps are legal.
TEST(SaveFormat, FieldChecks) {
  struct Case {
    std::size_t field;
    const char* text;
    bool loads;
  };
  const Case cases[] = {
      {0, " 4", false},                        // playerForce
      {0, "-1", false},
      {0, " 3", true},
      {1, " 1559", false},                     // before the calendar starts
      {1, " 2147483647", false},               // cannot turn over another year
      {1, " 2147483646", true},
      {2, " 12", false},                       // month
      {2, " 11", true},
      {3, " 20", false},                       // currentCountry
      {3, "-1", false},
      {3, " 19", true},
      {4, " 3", false},                        // aiLevel
      {4, " 65536", false},                    // wider than 16 bits
      {4, " 2", true},
      {Field(4, 0), " 4", false},              // owner
      {Field(4, 1), "-1", false},              // gold
      {Field(4, 1), " 150000", true},
      {Field(4, 1), " 2147483647", true},
      {Field(4, 1), " 2147483648", false},     // wider than 32 bits
      {Field(4, 1), " 99999999999999999999999", false},
      {Field(4, 2), " 200000", true},          // food
      {Field(4, 2), "-7", false},
      {Field(4, 3), " 101", false},            // development
      {Field(4, 4), "-1", false},              // publicOrder
      {Field(4, 5), " 12000", true},           // soldiers
      {Field(4, 5), "-1", false},
      {Field(4, 6), " 101", false},            // training
      {Field(4, 6), " 100", true},
      {Field(4, 7), " 17", false},             // king
      {Field(4, 7), " 16", true},
      {Field(4, 7), " 1", false},              // hero 1 already rules country 1
      {Field(4, 8), " 4", false},              // truceMonths
      {Field(4, 8), "-1", false},
      {Field(4, 8), " 3", true},
      {Experience(5), " 32767", true},
      {Experience(5), " 32768", false},
      {Experience(5), "-1", false},
      {Experience(5), " 65536", false},        // wider than 16 bits, and 0 in its low ones
      {Experience(18), "-32768", false},
      {Experience(18), " 7x", false},          // a stray character after the very last field
      {Experience(18), " 7 0", false},         // a blank where a comma would part two numbers
      {Field(0, 1), " 1.5", false},            // not a whole number
      {Field(0, 1), " 1e3", false},
      {Field(0, 1), " abc", false},
      {Field(0, 1), "", false},                // empty field
      {Field(0, 1), " -", false},
      {Field(0, 1), "+1500", true},
      {Field(0, 1), " 15 00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " = '" + c.text + "'");
    std::vector<std::string> f = ExampleFields();
    f[c.field] = c.text;
    GameState s = ExampleState();
    s.hero(1).experience = 500;
    s.country(9).truceMonths = 2;
    const GameState before = s;
    EXPECT_EQ(ParseSave(Layout(f), s), c.loads);
    if (!c.loads) {
      EXPECT_TRUE(SameSavedPart(s, before));
    }
  }
}

TEST(SaveFormat, ARefusedFileChangesNothingAtAll) {
  // Good up to the last experience entry: nothing read before it may stay.
  std::vector<std::string> f = ExampleFields();
  f[1] = " 1600";
  f[Field(7, 8)] = " 3";
  f[Experience(1)] = " 900";
  f[Experience(18)] = " x";
  GameState s = ExampleState();
  const GameState before = s;
  EXPECT_FALSE(ParseSave(Layout(f), s));
  EXPECT_TRUE(SameSavedPart(s, before));
  EXPECT_EQ(s.year, 1560);
  EXPECT_EQ(s.country(7).truceMonths, before.country(7).truceMonths);
  EXPECT_EQ(s.hero(1).experience, 12);
  f[Experience(18)] = " 0";
  EXPECT_TRUE(ParseSave(Layout(f), s));  // the same file mended loads
  EXPECT_EQ(s.country(7).truceMonths, 3);
}

// Whatever a file holds, a load either leaves the state as it was or gives one that
// keeps every rule of the game.
TEST(SaveFormat, DamagedFilesNeverLeaveABrokenState) {
  std::mt19937 gen(20240601u);
  const std::string good = ExampleFile();
  const std::string alphabet = "0123456789 ,-+\r\nx";
  int loaded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(gen() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = gen() % text.size();
      const char ch = alphabet[gen() % alphabet.size()];
      switch (gen() % 3) {
        case 0: text[at] = ch; break;
        case 1: text.insert(at, 1, ch); break;
        default: text.erase(at, 1); break;
      }
    }
    GameState s = ExampleState();
    s.hero(2).experience = 99;
    const GameState before = s;
    if (ParseSave(text, s)) {
      ++loaded;
      EXPECT_EQ(CheckInvariants(s), "") << text;
      EXPECT_LE(s.year, 2147483646);
    } else {
      EXPECT_TRUE(SameSavedPart(s, before)) << text;
    }
  }
  EXPECT_GT(loaded, 0);  // some damage is harmless, such as an extra blank
}

}  // namespace
}  // namespace zolga
