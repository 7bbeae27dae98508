/*
 * Holds the table of bikes with their prices and builds the garage screen from it, as pages of
 * bike cards that slide sideways. Start counts the bikes, loads the game, fills the garage order,
 * works out the page of the chosen bike and only then builds the pages, since each step reads what
 * the one before it left. The page on show is shared with the swiper through
 * PageSwiper::currentPage, which the arrow buttons' dimming and the last page's notice are worked
 * out from.
 */
#include "Assets/Scripts/BikesManager.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/BtBike.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Functions.h"
#include "Assets/Scripts/PageSwiper.h"

namespace revstand {

using namespace engine;

namespace {

// A bike's number is not stored: it is the entry's place in the table plus one, so an entry put in
// the middle would renumber all the bikes after it.
struct CatalogueEntry {
    const char* label;
    float price;
    const char* pictureKey;
};

// Bike numbers 1 to 40, in number order.
constexpr CatalogueEntry kCatalogue[] = {
    {"125cc", 1000, "biz"},        {"600cc", 5000, "xj6"},         {"660cc", 4000, "xt660"},
    {"1000cc", 5000, "africa"},    {"883cc", 4000, "hd883"},       {"750cc", 5000, "cbx750"},
    {"750cc", 5000, "gsx750"},     {"1250cc", 5000, "bandit1250"}, {"230cc", 2000, "crf230"},
    {"300cc", 3000, "ninja300"},   {"1000cc", 5000, "cbr1000rr"},  {"250cc", 2000, "fazer"},
    {"675cc", 5000, "daytona675"}, {"160cc", 1000, "start"},       {"600cc", 5000, "hornet"},
    {"300cc", 3000, "xre300"},     {"1200cc", 5000, "r1200"},      {"125cc", 1000, "fan125"},
    {"110cc", 1000, "pop110"},     {"1000cc", 5000, "cb1000"},     {"800cc", 5000, "tiger800"},
    {"600cc", 5000, "cbr600rr"},   {"800cc", 5000, "f800r"},       {"800cc", 5000, "f800Gs"},
    {"250cc", 2000, "twister08"},  {"1200cc", 5000, "r1200-2"},    {"160cc", 1000, "bros160"},
    {"650cc", 5000, "cb650"},      {"1000cc", 5000, "z1000"},      {"300cc", 3000, "cb300"},
    {"1000cc", 5000, "cbx"},       {"1200cc", 5000, "tiger1200"},  {"160cc", 1000, "titan160"},
    {"800cc", 5000, "f800Gs-2"},   {"300cc", 3000, "mt03"},        {"600cc", 5000, "hornet05"},
    {"310cc", 3000, "g310"},       {"700cc", 5000, "mt07"},        {"350cc", 4000, "rd350"},
    {"1300cc", 5000, "hayabusa"},
};
// Follows the table's length, so EntryOf accepts an added bike at once. The garage shows that bike
// only when kGarageOrder names it too.
constexpr int kCatalogueSize = static_cast<int>(std::size(kCatalogue));

// The garage shows the bikes in this order, left to right, eight to a page.
constexpr std::int32_t kGarageOrder[] = {1,  14, 2,  3,  7,  5,  4,  6,  12, 9,  10, 16, 15, 13,
                                         11, 8,  18, 19, 25, 22, 24, 20, 21, 17, 27, 30, 28, 23,
                                         29, 31, 26, 32, 33, 35, 37, 39, 36, 38, 34, 40};

// Null for a number outside the table; each caller chooses its own fallback.
const CatalogueEntry* EntryOf(int bike) {
    return bike >= 1 && bike <= kCatalogueSize ? &kCatalogue[bike - 1] : nullptr;
}

constexpr float kDimmedAlpha = 0.5f;
constexpr float kNoticeDelay = 0.5f;
constexpr float kSlideDelay = 0.2f;

void SetAlpha(const Button& button, float alpha) {
    if (auto* image = button.gameObject().GetComponent<Image>()) image->color.a = alpha;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The catalogue

float BikesManager::GetBikePrice(int bike) {
    const CatalogueEntry* entry = EntryOf(bike);
    return entry ? entry->price : kCatalogue[0].price;
}

// Only looks the label up and changes nothing. An unknown number gets the first entry's label,
// "125cc".
std::string BikesManager::SetBikeName(int bike) {
    const CatalogueEntry* entry = EntryOf(bike);
    return entry ? entry->label : kCatalogue[0].label;
}

// An unknown number gets the second entry's key, "xj6", while price and label fall back to the
// first entry.
std::string BikesManager::GetBikePictureKey(int bike) {
    const CatalogueEntry* entry = EntryOf(bike);
    return entry ? entry->pictureKey : kCatalogue[1].pictureKey;
}

void BikesManager::SetArrBikeOrdened() {
    // A list of other than 40 bikes keeps as much of the order as fits; places after it name no bike.
    arrBikeOrdened.assign(static_cast<std::size_t>(std::max(allBikes, 0)), 0);
    // With 42 bikes, the 40 ordered numbers are copied and places 41 and 42 keep their 0; with 12,
    // only the first 12 are copied.
    const std::size_t known = std::min(arrBikeOrdened.size(), std::size(kGarageOrder));
    std::copy_n(std::begin(kGarageOrder), known, arrBikeOrdened.begin());
}

// Reads the fixed order rather than arrBikeOrdened, so it answers before the garage has been
// opened. Position 2 gives bike 14; a position outside the order gives 0.
int BikesManager::GarageBike(int position) {
    return position >= 1 && position <= static_cast<int>(std::size(kGarageOrder)) ? kGarageOrder[position - 1] : 0;
}

void BikesManager::ResetState() {
    curBike = 1;
    bikeOrdened = 0;
    allBikes = 0;
    levelPage = 1;
    arrBikeOrdened.clear();
}

// The reverse lookup, from bike number to place counted from 1: bike 14 gives 2. It needs
// SetArrBikeOrdened to have run, and returns 0 for a bike that is not in the list.
int BikesManager::GetBikeOrdened(int bike) {
    const auto found = std::find(arrBikeOrdened.begin(), arrBikeOrdened.end(), bike);
    return found == arrBikeOrdened.end() ? 0 : static_cast<int>(found - arrBikeOrdened.begin()) + 1;
}

// ---------------------------------------------------------------------------------------------
// The garage screen

void BikesManager::Links(LinkVisitor& v) {
    v(levelHolder);
    v(bikeIcon);
    v(txtNotice);
    v(btNext);
    v(btPrev);
    v(thisCanvas);
    v(txtMoney);
    v(psClass);
    v(btIcon);
}

void BikesManager::Start() {
    // Must come first: SetArrBikeOrdened sizes the order by allBikes, and SetPanelsIcons derives
    // the number of pages from it.
    if (auto* bikes = FindObjectOfType<BikeManager>()) allBikes = static_cast<std::int32_t>(bikes->bikes.size());
    // The garage may have its first frame before the scene controller's: it loads the game itself.
    DataManager::LoadGame();
    DataManager::SetBikes();
    SetArrBikeOrdened();
    bikeOrdened = GetBikeOrdened(curBike);
    UpdateCurrentPage(bikeOrdened);
    // Has to precede SetPanelsIcons, because SetUpGrid copies the margin into each page as it is
    // built.
    SetMargin();
    SetPanelsIcons();
    if (btNext) btNext->onClick.AddListener([this] { ClickBtNext(); });
    if (btPrev) btPrev->onClick.AddListener([this] { ClickBtPrev(); });
    StartRoutine(LoadCurBike());
    // Needs psClass, which SetPanelsIcons has set by now; without it the next button would keep
    // its alpha.
    UpdateBtNext();
    UpdateBtPrev();
    DisableTxtNotice();
}

void BikesManager::UpdateCurrentPage(int bike) {
    // A chosen bike the order lacks (a save from elsewhere) shows the first page.
    const int position = std::max(bike, 1);
    // The division alone would put the last card of a page on the following one, hence the step
    // back. With eight to a page, place 8 gives 1 - 1 + 1 = page 1, and place 9 gives 1 + 1 = page
    // 2.
    levelPage = position / itemsPerPage;
    if (position % itemsPerPage == 0) levelPage -= 1;
    levelPage += 1;
    PageSwiper::currentPage = levelPage;
}

void BikesManager::SetMargin() {
    // 30 goes to the left and right, 150 to the top and bottom. Other aspect ratios keep the
    // margin already set.
    if (Functions::GetScreenAspectRatio() == "18:9") margin = {30, 150};
}

void BikesManager::SetPanelsIcons() {
    btIcon = bikeIcon;
    // Both sizes are measured before LoadPanels, which spaces the pages by the panel's width and
    // sizes the grid cells by the icon's.
    panelDimensions = levelHolder->GetComponent<RectTransform>()->rect();
    iconDimensions = btIcon->GetComponent<RectTransform>()->rect();
    // Rounds up so that a part-filled page counts: 20 bikes at eight to a page make 3 pages.
    LoadPanels(static_cast<int>(std::ceil(static_cast<float>(allBikes) / static_cast<float>(itemsPerPage))));
    // LoadPanels adds this component, so it can't be fetched any earlier.
    psClass = levelHolder->GetComponent<PageSwiper>();
}

void BikesManager::LoadPanels(int numberOfPanels) {
    // Copied before the holder gets its PageSwiper and its pages; a later copy would carry both
    // into every page.
    GameObject* pageTemplate = Instantiate(*levelHolder);
    levelHolder->AddComponent<PageSwiper>()->totalPages = numberOfPanels;
    for (int p = 1; p <= numberOfPanels; ++p) {
        GameObject* page = Instantiate(*pageTemplate);
        page->transform().SetParent(&thisCanvas->transform(), false);
        page->transform().SetParent(&levelHolder->transform(), true);
        // Pages stand side by side, one panel width apart: page 1 at 0, page 3 two widths to the
        // right.
        page->transform().localPosition = {panelDimensions.width * static_cast<float>(p - 1), 0, 0};
        page->name = "page" + std::to_string(p);
        SetUpGrid(*page);
        // LoadIcons raises currentLevelCount with each card, so the last page takes what is left.
        // With 20 bikes at eight to a page, 16 are placed before page 3, which gets 4. The count
        // must stand at zero when the first page is built.
        const int cards = p == numberOfPanels ? allBikes - currentLevelCount : itemsPerPage;
        LoadIcons(cards, *page, p);
    }
    Destroy(pageTemplate);
}

void BikesManager::SetUpGrid(GameObject& panel) {
    auto* grid = panel.AddComponent<GridLayoutGroup>();
    grid->cellSize = {iconDimensions.width, iconDimensions.height};
    grid->spacing = iconSpacing;
    const int side = static_cast<int>(margin.x), topAndBottom = static_cast<int>(margin.y);
    grid->padding = {side, side, topAndBottom, topAndBottom};
    grid->childAlignment = TextAnchor::UpperCenter;
}

void BikesManager::LoadIcons(int numberOfIcons, GameObject& parentObject, int panelNumber) {
    // Places run on across the pages: with eight to a page, page 2 starts at (2 - 1) * 8 + 1 = 9.
    const int first = (panelNumber - 1) * itemsPerPage + 1;
    for (int i = first; i < first + numberOfIcons; ++i) {
        ++currentLevelCount;
        GameObject* card = Instantiate(*btIcon);
        card->transform().SetParent(&thisCanvas->transform(), false);
        card->transform().SetParent(&parentObject.transform(), true);
        if (auto* btBike = card->GetComponent<BtBike>()) {
            btBike->bikeOrdened = i;
            // Places count from 1 and the list from 0, so place 9 reads entry 8, which is bike 12.
            // The list must hold at least as many places as there are cards.
            btBike->bike = arrBikeOrdened[static_cast<std::size_t>(i - 1)];
        }
        card->name = "btBike" + std::to_string(i);
    }
}

Routine BikesManager::LoadCurBike() {
    if (levelPage <= 1) co_return;
    // The swiper records where the strip rests on its own first frame; the jump comes after it.
    co_await WaitForSeconds{kSlideDelay};
    // psClass is tested after the wait, as it is used only now. Page 1 never gets this far, since
    // the strip already rests there.
    if (psClass) psClass->GoToPage(levelPage);
}

void BikesManager::ClickBtNext() {
    if (psClass) psClass->GoToNextPage();
}

void BikesManager::ClickBtPrev() {
    if (psClass) psClass->GoToPrevPage();
}

void BikesManager::UpdateBtNext() {
    // Only the look changes: a dimmed button still passes its click to the swiper. UpdateBtPrev
    // works the same way.
    if (btNext && psClass) SetAlpha(*btNext, PageSwiper::currentPage == psClass->totalPages ? kDimmedAlpha : 1);
}

void BikesManager::UpdateBtPrev() {
    if (btPrev) SetAlpha(*btPrev, PageSwiper::currentPage == 1 ? kDimmedAlpha : 1);
}

// Judges by PageSwiper::currentPage, so it has to be called after the page number has changed.
void BikesManager::UpdateTxtNotice() {
    if (psClass && PageSwiper::currentPage == psClass->totalPages) {
        Invoke(&BikesManager::EnableTxtNotice, kNoticeDelay);
    } else {
        // Leaving the last page before the notice came up: it does not come up on another page.
        CancelInvoke(&BikesManager::EnableTxtNotice);
        DisableTxtNotice();
    }
}

void BikesManager::EnableTxtNotice() {
    if (txtNotice) txtNotice->SetActive(true);
}

void BikesManager::DisableTxtNotice() {
    if (txtNotice) txtNotice->SetActive(false);
}

// Writes the amount as it stands at the call; the text does not follow later changes, so call it
// again after each one.
void BikesManager::ShowMoney() {
    if (txtMoney) txtMoney->text = "$" + FloatToText(DataManager::m);
}

}  // namespace revstand
