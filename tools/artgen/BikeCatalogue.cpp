#include "BikeCatalogue.h"

namespace {

constexpr Colour kRed = Colour::Hex(0xD7262E);
constexpr Colour kBlue = Colour::Hex(0x1F5FD1);
constexpr Colour kYellow = Colour::Hex(0xF4C521);
constexpr Colour kGreen = Colour::Hex(0x2FA84F);
constexpr Colour kLime = Colour::Hex(0x7BC62D);
constexpr Colour kWhite = Colour::Hex(0xEEF0F3);
constexpr Colour kBlack = Colour::Hex(0x2A2C33);
constexpr Colour kOrange = Colour::Hex(0xF07A1A);
constexpr Colour kSilver = Colour::Hex(0xA9B1BC);
constexpr Colour kPurple = Colour::Hex(0x7A3FC2);
constexpr Colour kGold = Colour::Hex(0xE0A526);
constexpr Colour kCyan = Colour::Hex(0x27C3E0);
constexpr Colour kGraphite = Colour::Hex(0x4A4F59);

using K = BikeKind;
using E = EngineLayout;
using X = ExhaustStyle;
using W = WheelStyle;
using H = HeadlightStyle;

BikeDesign Bike(int number, const char* key, K kind, E engine, X exhaust, int mufflers, W wheels, H light,
                Colour main, Colour accent, bool liquid) {
    BikeDesign d;
    d.number = number;
    d.key = key;
    d.kind = kind;
    d.engine = engine;
    d.exhaust = exhaust;
    d.mufflers = mufflers;
    d.wheels = wheels;
    d.headlight = light;
    d.main = main;
    d.accent = accent;
    d.liquidCooled = liquid;
    return d;
}

std::vector<BikeDesign> MakeBikes() {
    std::vector<BikeDesign> bikes = {
        Bike(1, "biz", K::StepThrough, E::Single, X::Low, 1, W::ThreeSpoke, H::Round, kRed, kSilver, false),
        Bike(2, "xj6", K::Naked, E::InlineFour, X::Low, 1, W::FiveSpoke, H::Angular, kBlue, kWhite, true),
        Bike(3, "xt660", K::Trail, E::Single, X::High, 2, W::Spoked, H::Round, kWhite, kBlue, true),
        Bike(4, "africa", K::Adventure, E::ParallelTwin, X::High, 1, W::Spoked, H::Angular, kWhite, kRed, true),
        Bike(5, "hd883", K::Cruiser, E::VTwin, X::Shotgun, 2, W::Spoked, H::Round, kBlack, kOrange, false),
        Bike(6, "cbx750", K::SportTourer, E::InlineFour, X::Low, 2, W::SplitSpoke, H::Angular, kRed, kWhite, false),
        Bike(7, "gsx750", K::Sport, E::InlineFour, X::Low, 1, W::ThreeSpoke, H::Angular, kBlue, kWhite, true),
        Bike(8, "bandit1250", K::Naked, E::InlineFour, X::Low, 1, W::ThreeSpoke, H::Round, kSilver, kBlue, true),
        Bike(9, "crf230", K::Trail, E::Single, X::High, 1, W::Spoked, H::Angular, kRed, kWhite, false),
        Bike(10, "ninja300", K::Sport, E::ParallelTwin, X::Low, 1, W::FiveSpoke, H::Angular, kLime, kBlack, true),
        Bike(11, "cbr1000rr", K::Sport, E::InlineFour, X::Low, 1, W::SplitSpoke, H::Angular, kRed, kWhite, true),
        Bike(12, "fazer", K::Street, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kBlue, kSilver, false),
        Bike(13, "daytona675", K::Sport, E::Triple, X::UnderSeat, 1, W::ThreeSpoke, H::Angular, kYellow, kBlack, true),
        Bike(14, "start", K::Street, E::Single, X::Low, 1, W::Spoked, H::Round, kBlack, kRed, false),
        Bike(15, "hornet", K::Naked, E::InlineFour, X::High, 1, W::ThreeSpoke, H::Round, kOrange, kBlack, true),
        Bike(16, "xre300", K::Trail, E::Single, X::High, 1, W::Spoked, H::Angular, kWhite, kRed, false),
        Bike(17, "r1200", K::Adventure, E::Boxer, X::High, 1, W::Spoked, H::Angular, kWhite, kBlue, false),
        Bike(18, "fan125", K::Street, E::Single, X::Low, 1, W::Spoked, H::Angular, kPurple, kBlack, false),
        Bike(19, "pop110", K::StepThrough, E::Single, X::Low, 1, W::Spoked, H::Round, kBlue, kWhite, false),
        Bike(20, "cb1000", K::Naked, E::InlineFour, X::Low, 1, W::SplitSpoke, H::Angular, kBlack, kRed, true),
        Bike(21, "tiger800", K::Adventure, E::Triple, X::High, 1, W::Spoked, H::Angular, kOrange, kGraphite, true),
        Bike(22, "cbr600rr", K::Sport, E::InlineFour, X::UnderSeat, 1, W::SplitSpoke, H::Angular, kRed, kBlack, true),
        Bike(23, "f800r", K::Naked, E::ParallelTwin, X::Low, 1, W::FiveSpoke, H::Angular, kWhite, kRed, true),
        Bike(24, "f800Gs", K::Adventure, E::ParallelTwin, X::High, 1, W::Spoked, H::Angular, kYellow, kGraphite, true),
        Bike(25, "twister08", K::Street, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kBlack, kSilver, false),
        Bike(26, "r1200-2", K::Adventure, E::Boxer, X::High, 1, W::ThreeSpoke, H::Angular, kBlue, kWhite, false),
        Bike(27, "bros160", K::Trail, E::Single, X::High, 1, W::Spoked, H::Angular, kRed, kWhite, false),
        Bike(28, "cb650", K::Naked, E::InlineFour, X::Low, 1, W::FiveSpoke, H::Round, kBlue, kGold, true),
        Bike(29, "z1000", K::Naked, E::InlineFour, X::Low, 2, W::SplitSpoke, H::Angular, kGreen, kBlack, true),
        Bike(30, "cb300", K::Street, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kSilver, kRed, false),
        Bike(31, "cbx", K::Classic, E::InlineSix, X::Low, 2, W::Spoked, H::Round, kRed, kGold, false),
        Bike(32, "tiger1200", K::Adventure, E::Triple, X::High, 1, W::Spoked, H::Angular, kSilver, kBlack, true),
        Bike(33, "titan160", K::Street, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kGreen, kBlack, false),
        Bike(34, "f800Gs-2", K::Adventure, E::ParallelTwin, X::High, 1, W::Spoked, H::Angular, kOrange, kWhite, true),
        Bike(35, "mt03", K::Naked, E::ParallelTwin, X::Stubby, 1, W::FiveSpoke, H::Angular, kBlue, kCyan, true),
        Bike(36, "hornet05", K::Naked, E::InlineFour, X::UnderSeat, 2, W::ThreeSpoke, H::Angular, kRed, kWhite, true),
        Bike(37, "g310", K::Naked, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kWhite, kBlue, true),
        Bike(38, "mt07", K::Naked, E::ParallelTwin, X::Stubby, 1, W::SplitSpoke, H::Angular, kBlack, kCyan, true),
        Bike(39, "rd350", K::Classic, E::TwoStrokeTwin, X::ExpansionChamber, 2, W::ThreeSpoke, H::Round, kYellow,
             kBlack, false),
        Bike(40, "hayabusa", K::Sport, E::InlineFour, X::Low, 2, W::ThreeSpoke, H::Angular, kPurple, kSilver, true),
    };
    bikes[39].longBody = true;
    return bikes;
}

}  // namespace

const std::vector<BikeDesign>& BikeCatalogue::Bikes() {
    static const std::vector<BikeDesign> bikes = MakeBikes();
    return bikes;
}
