#include "platform/core/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/ui/UiTree.h"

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

void PointerRouter::QueueDown(Vec2 position, PointerId pointer) {
    queued_.push_back({Kind::Down, pointer, position, {}});
}
void PointerRouter::QueueMove(Vec2 position, PointerId pointer) {
    queued_.push_back({Kind::Move, pointer, position, {}});
}
void PointerRouter::QueueUp(Vec2 position, PointerId pointer) { queued_.push_back({Kind::Up, pointer, position, {}}); }
void PointerRouter::QueueUpAll(Vec2 position) { queued_.push_back({Kind::UpAll, {}, position, {}}); }
void PointerRouter::QueueText(std::string text) { queued_.push_back({Kind::Text, {}, {}, std::move(text)}); }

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
            case Kind::Down: Down(e.pointer, e.position); break;
            case Kind::Move: Move(e.pointer, e.position); break;
            case Kind::Up: Up(e.pointer, e.position); break;
            case Kind::UpAll:
                while (!down_.empty()) Up(down_.begin()->first, e.position);
                break;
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

PointerEventData PointerRouter::Data(PointerId id, Pointer& pointer, Vec2 position) {
    PointerEventData data{position, pointer.pressPosition, position - pointer.lastPosition, id};
    pointer.lastPosition = position;
    return data;
}

bool PointerRouter::PressedByAnother(PointerId id, const GameObject* object) const {
    return object && std::any_of(down_.begin(), down_.end(), [&](const auto& other) {
               return other.first != id && other.second.pressTarget.get() == object;
           });
}

bool PointerRouter::DraggedByAnother(PointerId id, const GameObject* object) const {
    return object && std::any_of(down_.begin(), down_.end(), [&](const auto& other) {
               return other.first != id && other.second.dragging && other.second.dragTarget.get() == object;
           });
}

void PointerRouter::Down(PointerId id, Vec2 position) {
    if (const auto it = down_.find(id); it != down_.end()) Up(id, it->second.lastPosition);  // finish the first
    Pointer& pointer = down_[id];
    pointer.pressPosition = pointer.lastPosition = position;
    const PointerEventData data = Data(id, pointer, position);
    GameObject* hit = TopmostAt(position);
    pointer.hovered = Chain(hit);

    if (InputField* field = InputField::focused(); field && !InChain(pointer.hovered, &field->gameObject()))
        field->DeactivateInputField();

    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    GameObject* pressTarget = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    // A widget another finger holds stays that finger's: this one presses nothing.
    if (!PressedByAnother(id, pressTarget)) {
        Send(downTarget, &IPointerDownHandler::OnPointerDown, data);
        pointer.pressTarget = pressTarget;
    }
    pointer.dragTarget = FindHandler<IDragHandler, IEndDragHandler>(hit);
}

void PointerRouter::ExitLeftWidgets(PointerId id, Pointer& pointer, GameObject* hit, const PointerEventData& data) {
    std::vector<Ref<GameObject>> now = Chain(hit);
    for (const Ref<GameObject>& old : pointer.hovered) {
        if (old && !InChain(now, old.get()) && !PressedByAnother(id, old.get()))
            Send(old.get(), &IPointerExitHandler::OnPointerExit, data);
    }
    pointer.hovered = std::move(now);
}

void PointerRouter::Move(PointerId id, Vec2 position) {
    const auto it = down_.find(id);
    if (it == down_.end()) return;  // only a pressed pointer is a finger on the screen
    Pointer& pointer = it->second;
    const PointerEventData data = Data(id, pointer, position);
    ExitLeftWidgets(id, pointer, TopmostAt(position), data);

    if (pointer.dragTarget && !pointer.dragging && Distance(position, pointer.pressPosition) >= kDragThreshold) {
        pointer.dragging = true;
        // A drag taken by a widget above the pressed one ends the press: a swipe over a card is
        // not a click on its button.
        if (pointer.pressTarget != pointer.dragTarget) {
            Send(pointer.pressTarget.get(), &IPointerUpHandler::OnPointerUp, data);
            pointer.pressTarget = nullptr;
            pointer.eligibleForClick = false;
        }
        // A strip dragged by one finger does not jump between two.
        if (DraggedByAnother(id, pointer.dragTarget.get())) pointer.dragTarget = nullptr;
    }
    if (pointer.dragging) Send(pointer.dragTarget.get(), &IDragHandler::OnDrag, data);
}

void PointerRouter::Up(PointerId id, Vec2 position) {
    const auto it = down_.find(id);
    if (it == down_.end()) return;
    Pointer& pointer = it->second;
    if (position != pointer.lastPosition) Move(id, position);
    const PointerEventData data = Data(id, pointer, position);
    GameObject* pressed = pointer.pressTarget.get();
    Send(pressed, &IPointerUpHandler::OnPointerUp, data);
    if (pressed && pointer.eligibleForClick && pressed == FindHandler<IPointerClickHandler>(TopmostAt(position)))
        Send(pressed, &IPointerClickHandler::OnPointerClick, data);
    if (pointer.dragging) Send(pointer.dragTarget.get(), &IEndDragHandler::OnEndDrag, data);
    down_.erase(it);
}

void PointerRouter::Type(const std::string& text) {
    if (InputField* field = InputField::focused()) field->AppendText(text);
}

}  // namespace engine
