#include "Engine/Di/Container.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"
#include "Engine/Di/StartUpError.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Di {

struct Container::Binding {
    const std::type_info& Type;
    void* (*Make)(Container&);
    void (*Destroy)(void*);
    void* Instance;
    bool BeingMade = false;
    bool HasRole = false;
};

void* ResolveByType(Container& container, const std::type_info& type) { return container.Resolve(type); }

Container::Making::Making(Container& container, const std::type_info& type) : _chain(container.Chain()) {
    _chain.push_back(&type);
}

Container::Making::~Making() { _chain.pop_back(); }

Container::Container(Container* parent) : _parent(parent) { BindInstance(*this); }

Container::~Container() {
    Dispose();
    for (auto binding = _made.rbegin(); binding != _made.rend(); ++binding) (*binding)->Destroy((*binding)->Instance);
}

void Container::Inject(Component& component) {
    auto* injectable = dynamic_cast<IInjectable*>(&component);
    if (!injectable) return;
    const Making making(*this, typeid(component));
    injectable->Construct(*this);
}

void Container::InjectTree(Node& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Inactive::Include)) Inject(*component);
}

template <class Interface>
void Container::RunRole(Role role, void (Interface::*call)()) {
    const std::vector<View>& views = _roles[static_cast<std::size_t>(role)];
    // By index, since a service may bind more.
    for (std::size_t index = 0; index < views.size(); ++index) {
        const View view = views[index];
        try {
            (static_cast<Interface*>(view.Cast(InstanceOf(*view.Of)))->*call)();
        } catch (const StartUpError&) {
            throw;
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", TypeName(view.Of->Type), failure.what());
        }
    }
}

void Container::Initialize() {
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        if (_bindings[index]->HasRole) InstanceOf(*_bindings[index]);
    }
    _running = true;
    RunRole(Role::Initialize, &IInitializable::Initialize);
}

void Container::Tick() {
    if (_running) RunRole(Role::Tick, &ITickable::Tick);
}

void Container::LateTick() {
    if (_running) RunRole(Role::LateTick, &ILateTickable::LateTick);
}

void Container::FixedTick() {
    if (_running) RunRole(Role::FixedTick, &IFixedTickable::FixedTick);
}

void Container::Dispose() {
    if (std::exchange(_running, false)) RunRole(Role::Dispose, &IDisposable::Dispose);
}

std::vector<std::string> Container::NamesWith(Role role) const {
    std::vector<std::string> names;
    for (const View& view : _roles[static_cast<std::size_t>(role)]) names.push_back(TypeName(view.Of->Type));
    return names;
}

Container::Binding& Container::AddBinding(const std::type_info& type, void* (*make)(Container&), void (*destroy)(void*),
                                          void* instance) {
    return *_bindings.emplace_back(std::make_unique<Binding>(Binding{type, make, destroy, instance}));
}

void Container::AddView(const std::type_info& type, View view) {
    if (!_views.emplace(type, view).second) Fail("Bound twice", type);
}

void Container::AddRole(Role role, View view) {
    view.Of->HasRole = true;
    _roles[static_cast<std::size_t>(role)].push_back(view);
}

void* Container::Resolve(const std::type_info& type) {
    const auto found = _views.find(type);
    if (found != _views.end()) {
        const View view = found->second;
        return view.Cast(InstanceOf(*view.Of));
    }
    if (!_parent) Fail("Not bound", type);
    return _parent->Resolve(type);
}

void* Container::InstanceOf(Binding& binding) {
    if (binding.Instance) return binding.Instance;
    if (binding.BeingMade) Fail("A circle of dependencies", binding.Type);

    struct Mark {
        bool& BeingMade;
        ~Mark() { BeingMade = false; }
    };
    const Mark mark{binding.BeingMade = true};
    const Making making(*this, binding.Type);
    binding.Instance = binding.Make(*this);
    _made.push_back(&binding);
    return binding.Instance;
}

std::vector<const std::type_info*>& Container::Chain() { return _parent ? _parent->Chain() : _chain; }

void Container::Fail(const char* problem, const std::type_info& type) {
    std::string chain;
    for (const std::type_info* link : Chain()) chain += TypeName(*link) + " -> ";
    std::string name = TypeName(type);
    constexpr std::string_view KeyPrefix = "ServiceKey<";
    if (name.starts_with(KeyPrefix)) name = name.substr(KeyPrefix.size(), name.size() - KeyPrefix.size() - 1);
    throw CompositionError(fmt::format("{}: {}{}", problem, chain, name));
}

} // namespace Furrow::Di
