/*
 * Builds the "Demo" scene in code and holds the log through which its widgets tell a test what
 * happened to them. RegisterDemoScene hands over a builder that makes the world objects first and
 * then the canvas with its grid, gauge, buttons, text field and strip. The click listeners append
 * to the one list that Journal returns, so the order of events can be read from it. The sprites
 * are loaded from the pictures that WriteDemoPictures writes, so those must be on disk before the
 * scene is built.
 */
#include "ui/DemoScene.h"

#include "support/FixturePictures.h"

namespace uitest {

using namespace engine;

// The list is made at the first call and outlives every scene. Nothing here empties it, so entries
// pile up across scenes until a caller clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Red is the highest byte and alpha the lowest: 0xFFD23FFF gives 1, 210/255, 63/255 and 1. The
// cast comes before the division, which would otherwise drop the fraction.
Color Rgba(std::uint32_t rgba) {
    const auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void WriteDemoPictures(const std::string& assetDir) {
    testsupport::WritePicture(assetDir + "/sprites/demo/card.png", 64, 32,
                              [](int x, int) { return x < 32 ? kCardLeft : kCardRight; });
    testsupport::WritePicture(assetDir + "/sprites/demo/spark.png", 8, 8, [](int, int) { return 0xFFFFFFFFu; });
}

namespace {

// Returns the widget rather than the image, so that a call can be wrapped around CreateWidget and
// further components added to the result.
GameObject* AddImage(GameObject* widget, Color color, SpritePtr sprite = nullptr) {
    auto* image = widget->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return widget;
}

// The label has no size of its own: with zero size and anchors at opposite corners it fills its
// parent and follows it when the parent is resized.
Text* AddLabel(GameObject* parent, const std::string& text, int fontSize) {
    GameObject* label = CreateWidget("Text", &parent->transform(), {0, 0}, {0, 0});
    auto* rectTransform = label->GetComponent<RectTransform>();
    rectTransform->anchorMin = {0, 0};
    rectTransform->anchorMax = {1, 1};
    auto* t = label->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = Rgba(0xF2F2F2FF);
    return t;
}

Button* AddButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size, std::uint32_t colour) {
    GameObject* widget = AddImage(CreateWidget(name, parent, position, size), Rgba(colour));
    return widget->AddComponent<Button>();
}

void BuildWorld() {
    GameObject* camera = CreateObject("camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<Camera>();

    GameObject* backdrop = CreateObject("backdrop");
    backdrop->transform().localPosition = {0, -5.1f, 0};
    backdrop->transform().localScale = {4, 4, 1};
    backdrop->AddComponent<SpriteRenderer>()->sprite = LoadSprite("demo/card");

    GameObject* sparks = CreateObject("sparks");
    sparks->transform().localPosition = {2.5f, -5.5f, 0};
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->sprite = LoadSprite("demo/spark");
    particles->rateOverTime = 40;
    particles->startSpeed = 2;
    particles->startSize = 0.2f;
    particles->startColor = Rgba(0xFFD23FFF);
}

void BuildGrid(Transform* canvas) {
    GameObject* grid = CreateWidget("grid", canvas, {0, 450}, {720, 300});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Four cells take 4 * 150 + 3 * 20 = 660 of the 700 units between the side paddings and a
    // fifth would not fit, so the eight cards make two rows. The 10 x 10 given to each card below
    // gives way to this cell size.
    layout->cellSize = {150, 120};
    layout->spacing = {20, 20};
    layout->padding = {10, 10, 20, 0};
    layout->childAlignment = TextAnchor::UpperCenter;
    for (int i = 1; i <= 8; ++i) {
        GameObject* card = AddImage(CreateWidget("gridCard" + std::to_string(i), &grid->transform(), {0, 0}, {10, 10}),
                                    Color::White(), LoadSprite("demo/card"));
        AddLabel(card, std::to_string(i * 100) + "cc", 22);
    }
}

void BuildStrip(Transform* canvas) {
    GameObject* strip = AddImage(CreateWidget("strip", canvas, {0, -400}, {720, 240}), Rgba(kStripColour));
    strip->AddComponent<DragRecorder>();
    for (int i = 1; i <= 2; ++i) {
        Button* card = AddButton("card" + std::to_string(i), &strip->transform(), {i == 1 ? -200.0f : 200.0f, 0},
                                 {160, 160}, 0xFFFFFFFF);
        // The white given to AddButton leaves the picture's own colours unchanged.
        card->gameObject().GetComponent<Image>()->sprite = LoadSprite("demo/card");
        // The number is captured by value because the listener runs long after the loop variable
        // is gone.
        card->onClick.AddListener([i] { Journal().push_back("card" + std::to_string(i)); });
    }
}

void BuildCanvas() {
    GameObject* canvasObject = CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = &canvasObject->transform();

    GameObject* corner = CreateWidget("txtCorner", canvas, {0, 0}, {300, 50});
    auto* cornerRect = corner->GetComponent<RectTransform>();
    cornerRect->anchorMin = cornerRect->anchorMax = cornerRect->pivot = {0, 1};
    // Measured from the top-left corner chosen just above, with y pointing up: 20 to the right and
    // 20 down.
    cornerRect->SetAnchoredPosition({20, -20});
    auto* cornerText = corner->AddComponent<Text>();
    cornerText->text = "$2000";
    cornerText->alignment = TextAnchor::UpperLeft;

    BuildGrid(canvas);

    GameObject* title = CreateWidget("txtTitle", canvas, {0, 250}, {700, 80});
    auto* titleText = title->AddComponent<Text>();
    titleText->text = "Ação rápida: é só acelerar!";
    titleText->fontSize = 44;
    titleText->bold = true;

    // A gauge: a mask half as wide as the picture under it shows only its left (red) half.
    GameObject* mask = CreateWidget("mask", canvas, {-300, 190}, {300, 30});
    // With the pivot on the left edge the mask runs from -300 to 0, and a larger width extends it
    // to the right only: at 450 it ends at 150.
    mask->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    mask->AddComponent<RectMask>();
    GameObject* stripes = AddImage(CreateWidget("stripes", &mask->transform(), {0, 0}, {600, 30}), Color::White(),
                                   LoadSprite("demo/card"));
    stripes->GetComponent<RectTransform>()->pivot = {0, 0.5f};

    Button* first = AddButton("btFirst", canvas, {-180, 120}, {300, 100}, kFirstColour);
    first->onClick.AddListener([] { Journal().push_back("btFirst:1"); });
    first->onClick.AddListener([] { Journal().push_back("btFirst:2"); });
    AddLabel(&first->gameObject(), "FIRST", 34);

    Button* locked = AddButton("btLocked", canvas, {180, 120}, {300, 100}, kFirstColour);
    locked->interactable = false;
    locked->onClick.AddListener([] { Journal().push_back("btLocked"); });

    GameObject* field = AddImage(CreateWidget("field", canvas, {0, -20}, {600, 90}), Rgba(0x3A404CFF));
    auto* input = field->AddComponent<InputField>();
    // Counted in characters, not bytes: "çã" and ten digits fit, though they take 14 bytes.
    input->characterLimit = 12;
    input->textComponent = AddLabel(field, "", 34);
    input->textComponent->alignment = TextAnchor::MiddleLeft;

    Button* under = AddButton("btUnder", canvas, {-150, -160}, {300, 100}, kUnderColour);
    under->onClick.AddListener([] { Journal().push_back("btUnder"); });
    Button* hidden = AddButton("hidden", canvas, {-150, -160}, {300, 100}, kHiddenColour);
    hidden->onClick.AddListener([] { Journal().push_back("hidden"); });
    // It has the same place and size as btUnder and is created after it, so it has to be inactive
    // for btUnder to be seen and tapped there.
    hidden->gameObject().SetActive(false);

    AddImage(CreateWidget("btHold", canvas, {200, -160}, {200, 100}), Rgba(0xA9B0BCFF))->AddComponent<HoldRecorder>();

    BuildStrip(canvas);
}

}  // namespace

void RegisterDemoScene() {
    RegisterScene("Demo", [] {
        BuildWorld();
        BuildCanvas();
    });
}

}  // namespace uitest
