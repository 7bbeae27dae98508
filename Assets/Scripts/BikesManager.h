#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

class PageSwiper;

// The bike catalogue and the garage screen. The static side is the catalogue: each bike's label,
// price and picture, the garage order, and the chosen bike. The per-scene side lays one card per
// bike on pages of eight, hands the strip of pages to a PageSwiper, slides to the chosen bike's
// page, dims the next and previous buttons at the ends, shows a notice on the last page, and
// shows the money.
class BikesManager : public engine::Component<BikesManager> {
public:
    // The catalogue
    static inline std::int32_t curBike = 1;      // the chosen bike's number; saved
    static inline std::int32_t bikeOrdened = 0;  // its position in the garage order, 1 to 40
    static inline std::int32_t allBikes = 0;     // how many bikes the bike manager holds

    static float GetBikePrice(int bike);             // dollars; 1000 for a number outside the catalogue
    static std::string SetBikeName(int bike);        // "600cc"; "125cc" outside the catalogue
    static std::string GetBikePictureKey(int bike);  // "xj6"; "xj6" outside the catalogue
    // The position of `bike` in the garage order, 1 to allBikes; 0 for a number it lacks.
    static int GetBikeOrdened(int bike);
    // The bike at `position` (from 1) of the garage order, before any garage has laid it out; 0
    // past its end.
    static int GarageBike(int position);
    static constexpr int itemsPerPage = 8;
    // The catalogue's side back to its value at the start of the app: bike 1, no garage laid out.
    static void ResetState();

    // The garage screen, as the scene lays it out
    engine::Ref<engine::GameObject> levelHolder;  // the strip of pages, as wide as the screen
    engine::Ref<engine::GameObject> bikeIcon;     // the card template
    engine::Ref<engine::GameObject> txtNotice;
    engine::Ref<engine::Button> btNext;
    engine::Ref<engine::Button> btPrev;
    engine::Ref<engine::GameObject> thisCanvas;
    engine::Vec2 iconSpacing;  // between cards, canvas units
    engine::Vec2 margin;       // inside each page: x at the sides, y at the top and bottom
    engine::Ref<engine::Text> txtMoney;

    void Start() override;
    void Update() override { ShowMoney(); }
    void Links(engine::LinkVisitor& v) override;

    // After every change of page; the page swiper calls them.
    void UpdateBtNext();
    void UpdateBtPrev();
    void UpdateTxtNotice();

private:
    static inline int levelPage = 1;  // the page of the chosen bike
    static inline std::vector<std::int32_t> arrBikeOrdened;

    engine::Ref<PageSwiper> psClass;
    engine::Ref<engine::GameObject> btIcon;
    engine::Rect panelDimensions;
    engine::Rect iconDimensions;
    int currentLevelCount = 0;

    static void SetArrBikeOrdened();
    static void UpdateCurrentPage(int bike);
    void SetMargin();
    void SetPanelsIcons();
    void LoadPanels(int numberOfPanels);
    void SetUpGrid(engine::GameObject& panel);
    void LoadIcons(int numberOfIcons, engine::GameObject& parentObject, int panelNumber);
    engine::Routine LoadCurBike();
    void ClickBtNext();
    void ClickBtPrev();
    void EnableTxtNotice();
    void DisableTxtNotice();
    void ShowMoney();
};

}  // namespace revstand
