// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each option stores, and every way one is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace zolga {
namespace {

using desktop::CommandLine;
using desktop::ParseCommandLine;

// Zoom, mute, lang and handbook all read as false here; since a zoom of 0 is refused, an absent
// zoom can't be taken for a given one.
TEST(Options, NoArgumentsRunsWithNothingOverridden) {
  const CommandLine c = ParseCommandLine({});
  EXPECT_FALSE(c.exitCode);
  EXPECT_FALSE(c.options.zoom);
  EXPECT_FALSE(c.options.mute);
  EXPECT_FALSE(c.options.lang);
  EXPECT_FALSE(c.options.handbook);
  // Joining the two texts lets one comparison prove both are empty.
  EXPECT_EQ(c.out + c.err, "");
}

TEST(Options, GoodValuesAreStoredInEitherSpelling) {
  // 8 and 1 are the ends of the zoom range, as 0 and 9 are refused below. The second call swaps
  // the spellings, so zoom and lang are each read both after a space and after an equals sign.
  const CommandLine c = ParseCommandLine({"--zoom", "8", "--mute", "--lang=en", "--handbook"});
  ASSERT_FALSE(c.exitCode) << c.err;
  EXPECT_EQ(c.options.zoom, 8);
  EXPECT_TRUE(c.options.mute);
  EXPECT_TRUE(c.options.handbook);
  EXPECT_EQ(c.options.lang, "en");

  const CommandLine d = ParseCommandLine({"--zoom=1", "--lang", "ja"});
  ASSERT_FALSE(d.exitCode) << d.err;
  EXPECT_EQ(d.options.zoom, 1);
  EXPECT_FALSE(d.options.mute);
  EXPECT_EQ(d.options.lang, "ja");

  // Every language of the menu, under the long name and the short one.
  for (const char* code : {"ja", "en", "zh_CN", "zh_TW", "ko", "de", "fr"}) {
    for (const char* name : {"--language", "--lang"}) {
      const CommandLine e = ParseCommandLine({name, code});
      // A refused code ends the whole test here, so the codes after it go untried.
      ASSERT_FALSE(e.exitCode) << name << ' ' << code << ": " << e.err;
      EXPECT_EQ(e.options.lang, code);
    }
  }
}

struct Refusal {
  std::vector<std::string> args;
  // Looked for as a substring of err. A rejected value is expected in single quotes, so an empty
  // one shows as ''.
  std::string named;  // what the one line must name
};

TEST(Options, ABadOptionOrValueEndsWithOneLineAndExitTwo) {
  const Refusal cases[] = {
      {{"--zoom", "0"}, "'0'"},
      {{"--zoom", "9"}, "'9'"},
      {{"--zoom=-1"}, "'-1'"},
      {{"--zoom", "2x"}, "'2x'"},
      {{"--zoom", " 2"}, "' 2'"},
      {{"--zoom="}, "''"},
      {{"--zoom"}, "--zoom needs a value"},
      {{"--lang", "it"}, "'it'"},
      {{"--lang", "JA"}, "'JA'"},
      {{"--language", "zh"}, "'zh'"},
      {{"--language", "de_DE.UTF-8"}, "'de_DE.UTF-8'"},
      {{"--lang"}, "--lang needs a value"},
      {{"--language"}, "--language needs a value"},
      {{"--mute=yes"}, "--mute takes no value"},
      {{"--fullscreen"}, "'--fullscreen'"},
      {{"-v"}, "'-v'"},
      {{"--Help"}, "'--Help'"},
      {{"save1"}, "'save1'"},
      // A fault anywhere wins over --help or --version: nothing runs half-configured.
      {{"--version", "--zoom", "12"}, "'12'"},
      {{"--help", "--bogus"}, "'--bogus'"},
  };
  for (const Refusal& r : cases) {
    // Labels a failure with the first two arguments at most, such as "--version --zoom"; front()
    // needs every row to hold at least one.
    SCOPED_TRACE(r.args.front() + (r.args.size() > 1 ? " " + r.args[1] : ""));
    const CommandLine c = ParseCommandLine(r.args);
    EXPECT_EQ(c.exitCode, 2);
    // This also covers the rows with --help or --version: a refusal keeps their text from being
    // printed.
    EXPECT_EQ(c.out, "");
    EXPECT_NE(c.err.find(r.named), std::string::npos) << c.err;
    EXPECT_NE(c.err.find("zolga --help"), std::string::npos) << c.err;
    // The first newline must be the last character, which allows exactly one. An empty err would
    // pass too, as both sides wrap to npos, so the searches above must rule it out.
    EXPECT_EQ(c.err.find('\n'), c.err.size() - 1) << "one line: " << c.err;
  }
}

TEST(Options, VersionAndHelpPrintAndEndWithZero) {
  const CommandLine v = ParseCommandLine({"--version"});
  EXPECT_EQ(v.exitCode, 0);
  // The literals join at compile time, so the macro must expand to a quoted string.
  EXPECT_EQ(v.out, "zolga " ZOLGA_TEST_VERSION "\n");
  EXPECT_EQ(v.err, "");

  // --help wins over --version wherever each stands.
  for (const auto& args : {std::vector<std::string>{"--help"}, {"--version", "--help"}, {"--help", "--version"},
                           {"--mute", "--help"}}) {
    const CommandLine h = ParseCommandLine(args);
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_EQ(h.err, "");
    // Searching backwards from position 0 can match only at the start.
    EXPECT_EQ(h.out.rfind("Usage: zolga", 0), 0u) << h.out;
    // The newline and two spaces put before each entry demand that it open its own indented line.
    for (const char* line : {"--zoom N ", "--mute ", "--language CODE ", "--help ", "--version "})
      EXPECT_NE(h.out.find(std::string("\n  ") + line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zolga
