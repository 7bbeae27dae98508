#include "platform/core/PointerRouter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/UiTree.h"

namespace engine {

namespace {

bool Takes(const ComponentBase& component, std::uint32_t roles) {
    return (UiTree::RolesOf(component) & roles) && component.IsAlive() && component.enabled;
}

bool HasHandler(const GameObject& object, std::uint32_t roles) {
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(), [&](const auto& c) { return Takes(*c, roles); });
}

// The cast happens only here, on the one object an event goes to, never while searching.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.components()) {
        if (Takes(*component, kUiRoleOf<Handler>)) handlers.push_back(dynamic_cast<Handler*>(component.get()));
    }
    return handlers;
}

// The nearest object at or above `object` with a handler of that kind.
template <class... Handlers>
GameObject* FindHandler(GameObject* object) {
    constexpr std::uint32_t roles = (kUiRoleOf<Handlers> | ...);
    for (; object; object = object->parent()) {
        if (HasHandler(*object, roles)) return object;
    }
    return nullptr;
}

// Calls every handler of that kind on the object; false when there was none.
template <class Handler>
bool Send(GameObject* object, void (Handler::*event)(const PointerEventData&), const PointerEventData& data) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return false;
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) (handler->*event)(data);
    return !handlers.empty();
}

std::vector<Ref<GameObject>> Chain(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (; object; object = object->parent()) chain.emplace_back(object);
    return chain;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& link) { return link.get() == object; });
}

bool Inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void PointerRouter::QueueDown(Vec2 position) { queued_.push_back({Kind::Down, position, {}}); }
void PointerRouter::QueueMove(Vec2 position) { queued_.push_back({Kind::Move, position, {}}); }
void PointerRouter::QueueUp(Vec2 position) { queued_.push_back({Kind::Up, position, {}}); }
void PointerRouter::QueueText(std::string text) { queued_.push_back({Kind::Text, {}, std::move(text)}); }

void PointerRouter::Route() {
    // A frame with nothing queued costs next to nothing: the layout is brought up to date when an
    // event is about to be hit-tested against it, and when the screen changed size, so that the
    // widgets follow the window in the frame it is resized, as the game and its scripts expect.
    const std::pair<int, int> screen{App::screenWidth(), App::screenHeight()};
    if (queued_.empty() && screen == laidOutScreen_) return;
    UiTree::LayOut();
    laidOutScreen_ = screen;
    const std::vector<Event> events = std::exchange(queued_, {});
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::Down: Down(e.position); break;
            case Kind::Move: Move(e.position); break;
            case Kind::Up: Up(e.position); break;
            case Kind::Text: Type(e.text); break;
        }
    }
}

GameObject* PointerRouter::HitTest(Vec2 position) {
    UiTree::LayOut();
    return TopmostAt(position);
}

GameObject* PointerRouter::TopmostAt(Vec2 position) {
    // The bands beside the view show only a backdrop: nothing there takes a tap, not even a page
    // of the garage that lies behind them.
    if (!Inside(ViewRect(), position)) return nullptr;
    return UiTree::FindTopmost([&](GameObject& object, const Rect* clip) {
        if (clip && !Inside(*clip, position)) return false;
        const auto* graphic = UiTree::Part<Graphic>(object);
        if (!graphic || !graphic->enabled || !graphic->raycastTarget) return false;
        const auto* rectTransform = UiTree::Part<RectTransform>(object);
        return rectTransform && rectTransform->Contains(position);
    });
}

PointerEventData PointerRouter::Data(Vec2 position) {
    PointerEventData data{position, pressPosition_, position - lastPosition_};
    lastPosition_ = position;
    return data;
}

void PointerRouter::Down(Vec2 position) {
    if (down_) Up(lastPosition_);  // a second press without a release: finish the first
    down_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = lastPosition_ = position;
    const PointerEventData data = Data(position);
    GameObject* hit = TopmostAt(position);
    hovered_ = Chain(hit);

    if (InputField* field = InputField::focused(); field && !InChain(hovered_, &field->gameObject()))
        field->DeactivateInputField();

    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    Send(downTarget, &IPointerDownHandler::OnPointerDown, data);
    pressTarget_ = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    dragTarget_ = FindHandler<IDragHandler, IEndDragHandler>(hit);
}

void PointerRouter::ExitLeftWidgets(GameObject* hit, const PointerEventData& data) {
    std::vector<Ref<GameObject>> now = Chain(hit);
    for (const Ref<GameObject>& old : hovered_) {
        if (old && !InChain(now, old.get())) Send(old.get(), &IPointerExitHandler::OnPointerExit, data);
    }
    hovered_ = std::move(now);
}

void PointerRouter::Move(Vec2 position) {
    if (!down_) return;  // only a pressed pointer is a finger on the screen
    const PointerEventData data = Data(position);
    ExitLeftWidgets(TopmostAt(position), data);

    if (dragTarget_ && !dragging_ && Distance(position, pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        // A drag taken by a widget above the pressed one ends the press: a swipe over a card is
        // not a click on its button.
        if (pressTarget_ != dragTarget_) {
            Send(pressTarget_.get(), &IPointerUpHandler::OnPointerUp, data);
            pressTarget_ = nullptr;
            eligibleForClick_ = false;
        }
    }
    if (dragging_) Send(dragTarget_.get(), &IDragHandler::OnDrag, data);
}

void PointerRouter::Up(Vec2 position) {
    if (!down_) return;
    if (position != lastPosition_) Move(position);
    const PointerEventData data = Data(position);
    GameObject* pressed = pressTarget_.get();
    Send(pressed, &IPointerUpHandler::OnPointerUp, data);
    if (pressed && eligibleForClick_ && pressed == FindHandler<IPointerClickHandler>(TopmostAt(position)))
        Send(pressed, &IPointerClickHandler::OnPointerClick, data);
    if (dragging_) Send(dragTarget_.get(), &IEndDragHandler::OnEndDrag, data);

    down_ = dragging_ = eligibleForClick_ = false;
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
    hovered_.clear();
}

void PointerRouter::Type(const std::string& text) {
    if (InputField* field = InputField::focused()) field->AppendText(text);
}

}  // namespace engine
