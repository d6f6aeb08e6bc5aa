// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes each hero's portrait his own: the choices the face painter
// combines, one record per hero.
#include <QRgb>
#include <array>

#include "model/World.h"

namespace pictures {

enum class Headgear {
  Jingasa,     // the foot soldier's flat conical hat
  Kabuto,      // helmet bowl with brim and flared neck guard
  TallKabuto,  // a tall, tapering ceremonial helmet
  Eboshi,      // the court official's black cap
  Topknot,     // shaved crown with a topknot
  Headband,    // spiky hair under a white hachimaki
  Hood,        // a warrior monk's white head cloth
  Pot,         // a cooking pot worn as a helmet, askew
  WildHair,    // untamed mane
  LongHair,    // hair tied back, side locks
  Bald,        // an old man's bare scalp with tufts over the ears
};

enum class Crest { None, Horns, Crescent, Sun, Antlers, Trident, Flame };

enum class Garb { Armour, PlainArmour, Robe, Fur };

enum class Build { Slim, Normal, Broad, Round };

enum class Eyes { Plain, Fierce, Narrow, Round, Old, Calm };

enum class Brows { Straight, Angry, Raised, Bushy, Thin, Worried };

enum class Mouth { Line, Frown, Smile, Grin, Shout, Smirk, Gape };

enum class Moustache { None, Thin, Thick, Droop, Curled };

enum class Beard { None, Goatee, Full, Long, Stubble, Sideburns, Chin };

enum class Mark { None, Scar, Eyepatch, Blush, Wrinkles };

struct FaceLook {
  Headgear headgear;
  Crest crest;
  QRgb helmet;      // helmet, hat or cap
  QRgb crestColour;
  Garb garb;
  QRgb garment;     // armour lacing or robe
  QRgb trim;        // armour plates, collar
  Build build;
  QRgb skin;
  QRgb hair;        // hair, brows and beard
  Eyes eyes;
  Brows brows;
  Mouth mouth;
  Moustache moustache;
  Beard beard;
  Mark mark;
  QRgb halo;        // the backdrop: a lighter disc behind the head
  QRgb ground;      // and the colour round it
};

// The looks of heroes 0 to 16, in roster order.
extern const std::array<FaceLook, zolga::kRosterSize> HeroLooks;

}  // namespace pictures
