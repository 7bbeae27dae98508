// The popups' pictures: their panels in two heights, the close, action and cancel buttons, the
// code field, the restart button, and the round icons of the title screen's credits and outside
// links, which the link popups show large.
#pragma once

#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class PopupPainter {
public:
    static constexpr int kPanelWidth = 640;
    static constexpr int kPanelMid = 600, kPanelShort = 420;
    static constexpr int kIconSize = 140;

    static std::vector<Picture> Pictures();

private:
    static void Panel(CairoPainter& p);
    static void CloseButton(CairoPainter& p);
    static void ActionButton(CairoPainter& p, Colour face);
    static void InputField(CairoPainter& p);
    static void RestartButton(CairoPainter& p);
    static void CreditsButton(CairoPainter& p);
    static void YoutubeIcon(CairoPainter& p);
    static void StoreIcon(CairoPainter& p);
    static void CameraIcon(CairoPainter& p);
    static void PageIcon(CairoPainter& p);
    static void WebIcon(CairoPainter& p);
};

}  // namespace artgen
