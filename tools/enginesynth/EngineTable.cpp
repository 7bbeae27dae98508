/*
 * Turns a compact constant list of bikes into full engine profiles and hands them out by bike
 * number. Each row holds what differs from bike to bike, while the stroke count and firing offsets
 * follow from its family and the seed from its position. The profiles are built on the first
 * lookup and then shared by reference, so later lookups copy nothing. The two family functions are
 * plain switches that need no table.
 */
#include "EngineTable.h"

#include <stdexcept>
#include <string>

namespace enginesynth {

namespace {

// Rows are filled by position, so the order of these fields must match the order of the values in
// the list. Swapping two fields of the same type would still compile and silently exchange, say,
// idle and limit speed.
struct Row {
    const char* key;
    Family family;
    double idleRpm, limitRpm, upSeconds, downSeconds;
    const char* character;
    int boom, openness;
};

// Bike number = position in this list + 1. Speeds are plausible values for each assumed model.
// The rise and the fall last 1.15 to 1.4 s and 1.45 to 1.75 s, the big engines the longest: on
// the shared sweep, a press then gains a tenth of the range within 0.23 s and a release from the
// cut-off loses one within 0.29 s, and a quarter-second tap leaves the gauge's dead zone below 10.
// The last two numbers choose the bike's own exhaust (boom, openness: -1, 0 or 1), so that bikes of
// a family that idle and rev alike still differ in tone: no two of them share both.
constexpr Row kRows[kBikeCount] = {
    {"biz", Family::S1, 1400, 8500, 1.2, 1.5, "putty", 0, -1},
    {"xj6", Family::I4S, 1200, 11500, 1.35, 1.7, "silky", 0, -1},
    {"xt660", Family::S2, 1350, 7500, 1.2, 1.55, "thumpy", 1, 0},
    {"africa", Family::T270, 1250, 8500, 1.3, 1.65, "lumpy", 1, 0},
    {"hd883", Family::V45, 1000, 5800, 1.3, 1.7, "potato", 0, 0},
    {"cbx750", Family::I4C, 1100, 10500, 1.3, 1.7, "growly", 0, 1},
    {"gsx750", Family::I4C, 1200, 11500, 1.3, 1.7, "growly", 1, 0},
    {"bandit1250", Family::I4C, 1100, 9500, 1.3, 1.75, "brawny", 1, -1},
    {"crf230", Family::S2, 1400, 9000, 1.2, 1.5, "thumpy", 0, 1},
    {"ninja300", Family::T180, 1300, 13000, 1.3, 1.55, "buzzy", -1, 1},
    {"cbr1000rr", Family::I4S, 1300, 13000, 1.35, 1.7, "screamer", -1, 1},
    {"fazer", Family::S1, 1400, 9500, 1.2, 1.5, "buzzy", 0, 1},
    {"daytona675", Family::I3, 1200, 14000, 1.3, 1.65, "howler", 0, 1},
    {"start", Family::S1, 1400, 8500, 1.2, 1.5, "putty", 1, 0},
    {"hornet", Family::I4S, 1300, 13500, 1.35, 1.7, "screamer", 1, 0},
    {"xre300", Family::S2, 1400, 9000, 1.2, 1.5, "thumpy", 1, -1},
    {"r1200", Family::T360, 1150, 8500, 1.3, 1.7, "thrummy", 0, 0},
    {"fan125", Family::S1, 1400, 8500, 1.2, 1.5, "putty", -1, 0},
    {"pop110", Family::S1, 1500, 8500, 1.15, 1.45, "putty", -1, -1},
    {"cb1000", Family::I4S, 1200, 11500, 1.35, 1.7, "snarly", -1, 0},
    {"tiger800", Family::I3, 1200, 10000, 1.3, 1.65, "howler", 0, -1},
    {"cbr600rr", Family::I4S, 1300, 15000, 1.4, 1.75, "screamer", 0, 1},
    {"f800r", Family::T360, 1250, 9000, 1.3, 1.65, "thrummy", -1, 1},
    {"f800Gs", Family::T360, 1250, 8500, 1.3, 1.65, "thrummy", 1, 0},
    {"twister08", Family::S1, 1400, 10000, 1.2, 1.5, "buzzy", -1, 1},
    {"r1200-2", Family::T360, 1150, 9000, 1.3, 1.7, "thrummy", 0, 1},
    {"bros160", Family::S1, 1400, 8500, 1.2, 1.5, "putty", 0, 1},
    {"cb650", Family::I4S, 1200, 12000, 1.35, 1.7, "screamer", 1, 1},
    {"z1000", Family::I4S, 1100, 11000, 1.35, 1.7, "snarly", -1, 0},
    {"cb300", Family::S1, 1400, 9500, 1.2, 1.5, "buzzy", 1, -1},
    {"cbx", Family::I6, 1000, 10000, 1.35, 1.75, "wailing", 0, 0},
    {"tiger1200", Family::I3, 1100, 9500, 1.3, 1.7, "growly", -1, 0},
    {"titan160", Family::S1, 1400, 8500, 1.2, 1.5, "putty", 1, -1},
    {"f800Gs-2", Family::T360, 1250, 8500, 1.3, 1.65, "thrummy", -1, -1},
    {"mt03", Family::T180, 1300, 12500, 1.3, 1.55, "buzzy", 1, -1},
    {"hornet05", Family::I4S, 1200, 13000, 1.35, 1.7, "screamer", 0, 0},
    {"g310", Family::S2, 1500, 10500, 1.25, 1.55, "buzzy", -1, 1},
    {"mt07", Family::T270, 1250, 10000, 1.3, 1.65, "burbly", -1, 1},
    {"rd350", Family::TwoStroke, 1300, 9500, 1.2, 1.5, "raspy", 1, 0},
    {"hayabusa", Family::I4S, 1150, 11000, 1.35, 1.75, "whooshy", 1, -1},
};

// Walks the list in order, so moving a row changes both its bike number and its seed, and with the
// seed the random detail of its sound.
std::vector<EngineProfile> BuildTable() {
    std::vector<EngineProfile> table;
    for (int i = 0; i < kBikeCount; ++i) {
        const Row& row = kRows[i];
        EngineProfile engine;
        engine.bike = i + 1;
        engine.key = row.key;
        engine.family = row.family;
        // The stroke count sets the cycle length, 720 degrees for four and 360 for two, and the
        // family's firing offsets must stay below it.
        engine.strokes = row.family == Family::TwoStroke ? 2 : 4;
        engine.fireDeg = FiringOffsets(row.family);
        engine.idleRpm = row.idleRpm;
        engine.limitRpm = row.limitRpm;
        engine.upSeconds = row.upSeconds;
        engine.downSeconds = row.downSeconds;
        engine.character = row.character;
        engine.boom = row.boom;
        engine.openness = row.openness;
        // The product wraps at 32 bits and is taken before the XOR. As the multiplier is odd, no
        // two positions share a seed; bike 1 gets 0x9E3779B9 ^ 0x5EED = 0x9E372754.
        engine.seed = 0x9E3779B9u * static_cast<std::uint32_t>(i + 1) ^ 0x5EEDu;
        table.push_back(engine);
    }
    return table;
}

}  // namespace

// The number of offsets is also the cylinder count, as the profile has no separate field for it.
// The last gap runs round into the next cycle: {0, 270} fires after 270 and then 450 degrees, an
// uneven beat, while {0, 360} is even.
std::vector<double> FiringOffsets(Family family) {
    switch (family) {
        case Family::S1:
        case Family::S2: return {0};
        case Family::T360: return {0, 360};
        case Family::T180: return {0, 180};
        case Family::T270: return {0, 270};
        // The gaps are 315 and then 720 - 315 = 405 degrees.
        case Family::V45: return {0, 315};
        case Family::I3: return {0, 240, 480};
        case Family::I4S:
        case Family::I4C: return {0, 180, 360, 540};
        case Family::I6: return {0, 120, 240, 360, 480, 600};
        // Even firing, since this cycle is 360 degrees long; the same offsets in a four-stroke
        // twin leave gaps of 180 and 540.
        case Family::TwoStroke: return {0, 180};
    }
    // Reached just for a value outside the enumerators. With no default case, a compiler can warn
    // when a new family is left out of the switch.
    return {0};
}

// Returns string literals, so the caller never frees them.
const char* FamilyName(Family family) {
    switch (family) {
        case Family::S1: return "S1";
        case Family::S2: return "S2";
        case Family::T360: return "T360";
        case Family::T180: return "T180";
        case Family::T270: return "T270";
        case Family::V45: return "V45";
        case Family::I3: return "I3";
        case Family::I4S: return "I4S";
        case Family::I4C: return "I4C";
        case Family::I6: return "I6";
        case Family::TwoStroke: return "2T";
    }
    return "?";
}

// The local static is built once, even if several threads make the first call together, and
// references into it hold until the program exits.
const std::vector<EngineProfile>& EngineTable() {
    static const std::vector<EngineProfile> table = BuildTable();
    return table;
}

// The range check comes before the subtraction and cast, which would turn bike 0 into a huge
// index; 0 and 41 throw, and 40 reads index 39.
const EngineProfile& EngineOfBike(int bike) {
    if (bike < 1 || bike > kBikeCount) throw std::out_of_range("no bike number " + std::to_string(bike));
    return EngineTable()[static_cast<std::size_t>(bike - 1)];
}

}  // namespace enginesynth
