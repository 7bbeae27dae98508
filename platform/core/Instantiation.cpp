// Instantiation: the engine copies an object tree with its components, then points the links
// that lead inside the tree at the copies.
#include <cxxabi.h>

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Engine.h"

namespace engine {

namespace {
// Points each link that targets an object or component inside the copied tree at its copy, and
// ticks it off (nulls it) among the links noted when its component was cloned.
class LinkRemapper final : public LinkVisitor {
public:
    LinkRemapper(const std::unordered_map<Object*, Object*>& copies, std::span<detail::CopiedLink> noted)
        : copies_(copies), noted_(noted) {}
    void Visit(RefBase& link) override {
        TickOff(link);
        const auto it = copies_.find(link.GetObject());
        if (it != copies_.end()) link.Reset(it->second);
    }

private:
    // Links() mostly lists the fields in the order they were copied: the one after the last found
    // is looked at first.
    void TickOff(const RefBase& link) {
        std::size_t at = next_;
        if (at >= noted_.size() || noted_[at].link != &link) {
            at = 0;
            while (at < noted_.size() && noted_[at].link != &link) ++at;
            if (at == noted_.size()) return;
        }
        noted_[at].link = nullptr;
        next_ = at + 1;
    }

    const std::unordered_map<Object*, Object*>& copies_;
    std::span<detail::CopiedLink> noted_;
    std::size_t next_ = 0;
};

// Clones a component, noting every link copied with it.
std::unique_ptr<ComponentBase> CloneNotingLinks(const ComponentBase& original, std::vector<detail::CopiedLink>& noted) {
    struct Noting {
        std::vector<detail::CopiedLink>* previous;
        ~Noting() { detail::g_copiedLinks = previous; }
    } noting{std::exchange(detail::g_copiedLinks, &noted)};
    return original.Clone();
}

// "revstand::Bike", as the source spells it.
std::string TypeName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

// "object 'bike/fire'" or "engine::Text on 'card/txtBuy'".
std::string Describe(const Object& object) {
    if (const auto* o = dynamic_cast<const GameObject*>(&object)) return "object '" + o->Path() + "'";
    if (const auto* c = dynamic_cast<const ComponentBase*>(&object)) {
        return TypeName(*c) + " on '" + c->gameObject().Path() + "'";
    }
    return TypeName(object);
}
}  // namespace

GameObject* Engine::CopyTree(const GameObject& source, GameObject* parentCopy, TreeCopy& tree) {
    GameObject* copy = NewObject(source.name, nullptr, false);
    copy->activeSelf_ = source.activeSelf_;
    copy->transform_.localPosition = source.transform_.localPosition;
    copy->transform_.localRotation = source.transform_.localRotation;
    copy->transform_.localScale = source.transform_.localScale;
    if (parentCopy) {
        copy->parent_ = parentCopy;
        parentCopy->children_.push_back(copy);
    }
    tree.copies[const_cast<GameObject*>(&source)] = copy;
    for (const auto& c : source.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<ComponentBase> clone = CloneNotingLinks(*c, tree.links);
        ComponentBase* raw = clone.get();
        raw->owner_ = copy;
        raw->creationOrder_ = nextCreationOrder_++;
        copy->components_.push_back(std::move(clone));
        tree.copies[c.get()] = raw;
        tree.cloned.push_back(raw);
        tree.linksEnd.push_back(tree.links.size());
    }
    for (const GameObject* child : source.children_) {
        if (!child->destroyed_) CopyTree(*child, copy, tree);
    }
    return copy;
}

void Engine::RemapLinks(TreeCopy& tree) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < tree.cloned.size(); ++i) {
        const std::span<detail::CopiedLink> noted(tree.links.data() + first, tree.linksEnd[i] - first);
        first = tree.linksEnd[i];
        LinkRemapper remap(tree.copies, noted);
        tree.cloned[i]->Links(remap);
        // A copied link that Links() did not list and that still points into the original's
        // tree would tie the copy to the original for good.
        for (const detail::CopiedLink& left : noted) {
            Object* target = left.link ? detail::Resolve(left.target) : nullptr;
            if (target && tree.copies.contains(target)) RefuseMissedLink(tree.root, *tree.cloned[i], *target);
        }
    }
}

void Engine::RefuseMissedLink(GameObject* copyRoot, const ComponentBase& component, const Object& target) {
    const std::string type = TypeName(component);
    const std::string what = "cannot instantiate '" + copyRoot->name + "': its " + type + " on '" +
                             component.gameObject().Path() + "' has a link to " + Describe(target) + " that " + type +
                             "::Links() does not list, so the copy would stay linked "
                             "to the original";
    log_.Write(what, true);
    Destroy(copyRoot);
    throw std::logic_error(what);
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                                const Quat* rotation) {
    // Taken, not shared: an Awake below may instantiate again.
    TreeCopy tree = std::exchange(spareCopy_, {});
    GameObject* root = tree.root = CopyTree(original, nullptr, tree);
    RemapLinks(tree);

    if (parent) {
        root->parent_ = &parent->gameObject();
        root->parent_->children_.push_back(root);
    }
    root->RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
    if (position) root->transform_.SetPosition(*position);
    if (rotation) root->transform_.SetRotation(*rotation);

    components_.insert(components_.end(), tree.cloned.begin(), tree.cloned.end());
    if (buildingScene_) deferredAwakes_.insert(deferredAwakes_.end(), tree.cloned.begin(), tree.cloned.end());
    SpareForNextCopy(std::move(tree));
    if (!buildingScene_) AwakeTree(*root);
    return root;
}

void Engine::SpareForNextCopy(TreeCopy&& tree) {
    tree.copies.clear();
    tree.cloned.clear();
    tree.links.clear();
    tree.linksEnd.clear();
    spareCopy_ = std::move(tree);
}

}  // namespace engine
