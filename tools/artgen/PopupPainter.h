// The popups' pictures: their panels in two heights, the close, action and cancel buttons, the
// code field, the restart button, and the round icons of the title screen's credits and outside
// links, which the link popups show large.
#pragma once

#include <vector>

#include "ArtGenerator.h"

class PopupPainter {
  public:
    static constexpr int kPanelWidth = 640;
    static constexpr int kPanelMid = 600, kPanelShort = 420;
    static constexpr int kIconSize = 140;

    static std::vector<Picture> Pictures();

  private:
    static void Panel(Painter& p);
    static void CloseButton(Painter& p);
    static void ActionButton(Painter& p, Colour face);
    static void InputField(Painter& p);
    static void RestartButton(Painter& p);
    static void CreditsButton(Painter& p);
    static void YoutubeIcon(Painter& p);
    static void StoreIcon(Painter& p);
    static void CameraIcon(Painter& p);
    static void PageIcon(Painter& p);
    static void WebIcon(Painter& p);
};
