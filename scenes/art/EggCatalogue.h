#pragma once
// The egg catalogue asset (assets/eggs.json): one entry per egg kind with its price, health, feed, crack
// colour and the look its procedural egg and dragon are made from. The file is checked strictly, because a
// typo in a price or a colour would otherwise only show up as a wrong number in the middle of a game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace scenes::art {

// The motif painted over an egg's colour gradient.
enum class EggPattern { None, Spots, Stripes, Zigzag, Stars, Snowflakes, Scales };

std::optional<EggPattern> EggPatternFromName(std::string_view name);  // "spots", "stripes", ...
const char* EggPatternName(EggPattern pattern);

// How one kind of egg and its dragon look. Sizes are multiples of the one-unit standard egg and dragon.
struct EggLook {
    float eggSize = 1.0f;
    engine::Color eggTop;     // colour at the narrow top
    engine::Color eggBottom;  // colour at the round bottom
    EggPattern pattern = EggPattern::None;
    engine::Color patternColor;
    int patternCount = 0;  // spots, stars or snowflakes on the egg; bands of stripes; teeth of the zigzag
    float dragonSize = 1.0f;
    engine::Color dragonBody;
    engine::Color dragonBelly;
    engine::Color dragonWing;
    engine::Color dragonHorn;
    engine::Color dragonEye;
};

struct EggCatalogueEntry {
    std::string eggType;          // GOLD, BLACK, RED, GREEN, BONUS or CHRISTMAS
    int cost = 0;                 // price in the currency below
    std::string costType;         // "GOLD" (coins) or "DIAMONDS"
    int maxHealth = 1;            // taps of power 1 needed to crack a new egg
    int maxFeed = 1;              // the dragon's full feed level
    engine::Color particleColor;  // start colour of the crack explosion
    EggLook look;
};

// The egg kinds a catalogue may list, in the order of their enumeration numbers 1..6.
const std::vector<std::string>& EggTypeNames();

// Reads and checks the catalogue. On any problem returns an empty list and puts one line saying what is
// wrong, and where, into *error (when error is given).
std::vector<EggCatalogueEntry> LoadEggCatalogue(const std::string& path, std::string* error);
// The same for catalogue text already in memory; `source` names it in messages.
std::vector<EggCatalogueEntry> ParseEggCatalogue(const std::string& text, std::string* error,
                                                 const std::string& source = "eggs.json");

}  // namespace scenes::art
