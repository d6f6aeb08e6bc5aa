// SPDX-License-Identifier: GPL-3.0-or-later
// General MIDI names used by the tracks. Programs are numbered 1 to 128 as in
// the General MIDI list; the program change carries the number minus one.
#pragma once

namespace music::gm {

enum Program : int {
  kHarp = 47,
  kTimpani = 48,
  kStrings = 49,
  kSlowStrings = 50,
  kTremoloStrings = 45,
  kPizzicato = 46,
  kCello = 43,
  kContrabass = 44,
  kAcousticBass = 33,
  kChoirAahs = 53,
  kTrumpet = 57,
  kTrombone = 58,
  kTuba = 59,
  kFrenchHorn = 61,
  kBrass = 62,
  kOboe = 69,
  kBassoon = 71,
  kClarinet = 72,
  kPiccolo = 73,
  kFlute = 74,
  kShakuhachi = 78,
  kGlockenspiel = 10,
  kMarimba = 13,
  kXylophone = 14,
  kTubularBells = 15,
  kShamisen = 107,
  kKoto = 108,
  kTinkleBell = 113,
  kWoodblock = 116,
  kTaiko = 117,
  kMelodicTom = 118,
};

// Keys of the percussion channel (channel 10, index 9).
enum Drum : int {
  kKick = 36,
  kLowKick = 35,
  kSideStick = 37,
  kSnare = 38,
  kClap = 39,
  kLowFloorTom = 41,
  kClosedHat = 42,
  kHighFloorTom = 43,
  kLowTom = 45,
  kOpenHat = 46,
  kLowMidTom = 47,
  kHighMidTom = 48,
  kCrash = 49,
  kHighTom = 50,
  kRide = 51,
  kChinaCymbal = 52,
  kTambourine = 54,
  kSplash = 55,
  kCowbell = 56,
  kVibraslap = 58,
  kHighBongo = 60,
  kLowBongo = 61,
  kHighTimbale = 65,
  kLowTimbale = 66,
  kHighAgogo = 67,
  kLowAgogo = 68,
  kClaves = 75,
  kHighWoodBlock = 76,
  kLowWoodBlock = 77,
  kOpenTriangle = 81,
};

constexpr int kPercussionChannel = 9;  // channel 10 counted from 1

}  // namespace music::gm
