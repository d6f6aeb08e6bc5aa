// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceLook.h"

namespace pictures {

namespace {

using zolga::forceColour;

QRgb force(int f) { return static_cast<QRgb>(0xFF000000u | forceColour(f)); }

// Skin.
constexpr QRgb kFair = qRgb(236, 194, 156);
constexpr QRgb kPale = qRgb(242, 214, 186);
constexpr QRgb kTan = qRgb(212, 160, 116);
constexpr QRgb kRuddy = qRgb(222, 150, 112);
constexpr QRgb kWeathered = qRgb(182, 126, 86);
constexpr QRgb kAged = qRgb(226, 186, 152);
// Hair.
constexpr QRgb kBlack = qRgb(46, 38, 38);
constexpr QRgb kBrown = qRgb(112, 72, 40);
constexpr QRgb kAuburn = qRgb(140, 66, 34);
constexpr QRgb kGrey = qRgb(156, 152, 146);
constexpr QRgb kWhite = qRgb(232, 230, 224);
// Lacquer and metal.
constexpr QRgb kLacquer = qRgb(44, 40, 50);
constexpr QRgb kIron = qRgb(76, 78, 88);
constexpr QRgb kRust = qRgb(104, 82, 62);
constexpr QRgb kGilt = qRgb(196, 156, 62);
constexpr QRgb kSilver = qRgb(184, 188, 200);
constexpr QRgb kGoldCrest = qRgb(232, 188, 60);

}  // namespace

// Every hero differs from every other in headgear; the four force leaders
// wear their force's colour in the lacing of their armour.
const std::array<FaceLook, zolga::kRosterSize> HeroLooks = {{
    // 0 the nameless general: a plain foot soldier under a conical hat.
    {Headgear::Jingasa, Crest::None, qRgb(74, 64, 56), qRgb(222, 216, 198), Garb::PlainArmour,
     qRgb(62, 72, 112), qRgb(92, 74, 56), Build::Normal, kTan, kBlack, Eyes::Plain,
     Brows::Straight, Mouth::Line, Moustache::None, Beard::Stubble, Mark::None,
     qRgb(152, 160, 146), qRgb(118, 128, 114)},
    // 1 the strongest warrior: great horns, black beard, a glare.
    {Headgear::Kabuto, Crest::Horns, kLacquer, kGoldCrest, Garb::Armour, force(0), kLacquer,
     Build::Broad, kRuddy, kBlack, Eyes::Fierce, Brows::Angry, Mouth::Frown, Moustache::Thick,
     Beard::Full, Mark::None, qRgb(92, 40, 96), qRgb(52, 20, 56)},
    // 2 the wise lord: crescent moon, calm eyes, trimmed beard.
    {Headgear::Kabuto, Crest::Crescent, qRgb(38, 42, 60), kGoldCrest, Garb::Armour, force(1),
     qRgb(48, 48, 66), Build::Normal, kFair, kBlack, Eyes::Calm, Brows::Straight, Mouth::Line,
     Moustache::Thin, Beard::Goatee, Mark::None, qRgb(70, 96, 156), qRgb(34, 46, 100)},
    // 3 the old schemer: tall gilt helmet, long grey beard.
    {Headgear::TallKabuto, Crest::None, kGilt, kGoldCrest, Garb::Armour, force(2), kLacquer,
     Build::Slim, kAged, kGrey, Eyes::Narrow, Brows::Thin, Mouth::Smirk, Moustache::Droop,
     Beard::Long, Mark::Wrinkles, qRgb(132, 72, 48), qRgb(76, 36, 26)},
    // 4 the stern veteran lord: antlers, sideburns, a scar.
    {Headgear::Kabuto, Crest::Antlers, kIron, qRgb(176, 136, 76), Garb::Armour, force(3),
     qRgb(42, 42, 50), Build::Broad, kTan, kBrown, Eyes::Plain, Brows::Bushy, Mouth::Line,
     Moustache::Thick, Beard::Sideburns, Mark::Scar, qRgb(96, 118, 106), qRgb(52, 66, 60)},
    // 5 the scholar: court cap and robe, a gentle smile.
    {Headgear::Eboshi, Crest::None, qRgb(32, 32, 36), kGoldCrest, Garb::Robe, qRgb(92, 116, 76),
     qRgb(176, 150, 96), Build::Slim, kPale, kBlack, Eyes::Calm, Brows::Thin, Mouth::Smile,
     Moustache::Thin, Beard::None, Mark::None, qRgb(188, 176, 134), qRgb(146, 134, 100)},
    // 6 the perfect general: trident crest, golden lacing, grey and calm.
    {Headgear::Kabuto, Crest::Trident, qRgb(34, 30, 40), kGoldCrest, Garb::Armour,
     qRgb(206, 164, 56), qRgb(40, 34, 40), Build::Broad, kFair, kGrey, Eyes::Calm,
     Brows::Bushy, Mouth::Line, Moustache::Curled, Beard::Chin, Mark::None, qRgb(208, 128, 44),
     qRgb(124, 62, 24)},
    // 7 the fool: a cooking pot for a helmet, goggling, buck-toothed.
    {Headgear::Pot, Crest::None, qRgb(66, 64, 72), kGoldCrest, Garb::PlainArmour,
     qRgb(156, 124, 92), qRgb(124, 94, 64), Build::Round, kFair, kBrown, Eyes::Round,
     Brows::Raised, Mouth::Gape, Moustache::None, Beard::None, Mark::Blush, qRgb(244, 208, 124),
     qRgb(226, 166, 92)},
    // 8 the steady retainer: bare topknot, plain green armour.
    {Headgear::Topknot, Crest::None, kLacquer, kGoldCrest, Garb::Armour, qRgb(60, 132, 82),
     qRgb(62, 52, 42), Build::Normal, kTan, kBlack, Eyes::Plain, Brows::Straight, Mouth::Line,
     Moustache::None, Beard::None, Mark::None, qRgb(134, 172, 192), qRgb(92, 122, 152)},
    // 9 the fierce general: flame crest, snarling.
    {Headgear::Kabuto, Crest::Flame, qRgb(64, 32, 32), qRgb(236, 96, 32), Garb::Armour,
     qRgb(40, 120, 124), kLacquer, Build::Broad, kTan, kBlack, Eyes::Fierce, Brows::Angry,
     Mouth::Grin, Moustache::None, Beard::Chin, Mark::None, qRgb(152, 54, 42), qRgb(92, 26, 20)},
    // 10 the young hothead: headband, wild hair, shouting, scarred.
    {Headgear::Headband, Crest::None, kLacquer, kGoldCrest, Garb::Armour, qRgb(232, 122, 34),
     qRgb(52, 42, 42), Build::Slim, kFair, kBlack, Eyes::Fierce, Brows::Angry, Mouth::Shout,
     Moustache::None, Beard::None, Mark::Scar, qRgb(242, 144, 62), qRgb(202, 84, 42)},
    // 11 the warrior monk: head cloth, heavy brows, dark stubble.
    {Headgear::Hood, Crest::None, kLacquer, kGoldCrest, Garb::Robe, qRgb(64, 62, 74),
     qRgb(206, 170, 78), Build::Broad, kWeathered, kBlack, Eyes::Fierce, Brows::Bushy,
     Mouth::Frown, Moustache::None, Beard::Stubble, Mark::None, qRgb(104, 104, 124),
     qRgb(62, 62, 82)},
    // 12 the statesman general: tall silver helmet with a red sun.
    {Headgear::TallKabuto, Crest::Sun, kSilver, qRgb(212, 40, 40), Garb::Armour,
     qRgb(122, 72, 164), qRgb(40, 36, 50), Build::Slim, kPale, kBlack, Eyes::Narrow, Brows::Thin,
     Mouth::Smirk, Moustache::Curled, Beard::Goatee, Mark::None, qRgb(92, 72, 134),
     qRgb(50, 40, 82)},
    // 13 the mountain chief: untamed auburn mane and beard, a pelt.
    {Headgear::WildHair, Crest::None, kLacquer, kGoldCrest, Garb::Fur, qRgb(134, 102, 70),
     qRgb(92, 72, 52), Build::Broad, kWeathered, kAuburn, Eyes::Plain, Brows::Bushy, Mouth::Grin,
     Moustache::Thick, Beard::Full, Mark::None, qRgb(92, 124, 72), qRgb(58, 82, 44)},
    // 14 the old commander: bald, white-bearded, kindly.
    {Headgear::Bald, Crest::None, kLacquer, kGoldCrest, Garb::Robe, qRgb(124, 82, 52),
     qRgb(204, 184, 142), Build::Normal, kAged, kWhite, Eyes::Old, Brows::Bushy, Mouth::Smile,
     Moustache::Droop, Beard::Long, Mark::Wrinkles, qRgb(172, 152, 194), qRgb(122, 102, 144)},
    // 15 the grizzled soldier: crestless rusty helmet, an eyepatch.
    {Headgear::Kabuto, Crest::None, kRust, kGoldCrest, Garb::Armour, qRgb(142, 102, 62),
     qRgb(62, 52, 42), Build::Broad, kTan, kGrey, Eyes::Plain, Brows::Straight, Mouth::Frown,
     Moustache::Thick, Beard::Stubble, Mark::Eyepatch, qRgb(142, 132, 112), qRgb(102, 92, 76)},
    // 16 the young lord: long hair tied back, teal armour, composed.
    {Headgear::LongHair, Crest::None, kLacquer, qRgb(226, 60, 60), Garb::Armour,
     qRgb(40, 150, 152), qRgb(30, 40, 52), Build::Slim, kFair, kBlack, Eyes::Calm, Brows::Thin,
     Mouth::Smile, Moustache::None, Beard::None, Mark::None, qRgb(84, 152, 172),
     qRgb(42, 92, 112)},
}};

}  // namespace pictures
