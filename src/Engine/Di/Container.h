#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Di/Lazy.h"
#include "Engine/Di/Roles.h"

namespace Furrow {
class Component;
class Node;
} // namespace Furrow

namespace Furrow::Di {

/// A missing dependency or a circle. The text names the chain of types that led there.
struct CompositionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Role { Initialize, Tick, LateTick, FixedTick, Dispose, Count };

/// Holds one instance of each bound service and makes it from its constructor, whose parameters are references to
/// other services, `Lazy` ones, or the container itself. What it lacks it asks its parent for.
class Container {
    struct Binding;

public:
    /// The rest of a binding.
    template <class T>
    class Binder {
    public:
        Binder(Container& container, Binding& binding) : _container(container), _binding(binding) {}

        /// Gives the service every role that it implements, and makes it resolvable as the listed interfaces too.
        template <class... Interfaces>
        void WithInterfaces() {
            (_container.Expose<Interfaces, T>(_binding), ...);
            Take<IInitializable>(Role::Initialize);
            Take<ITickable>(Role::Tick);
            Take<ILateTickable>(Role::LateTick);
            Take<IFixedTickable>(Role::FixedTick);
            Take<IDisposable>(Role::Dispose);
        }

    private:
        template <class Interface>
        void Take(Role role) {
            if constexpr (std::is_base_of_v<Interface, T>) _container.AddRole(role, {&_binding, &Cast<Interface, T>});
        }

        Container& _container;
        Binding& _binding;
    };

    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Services go in the reverse of the order they were made in, so each outlives those that depend on it.
    ~Container();

    /// Resolvable as a T, with no role.
    template <class T>
    Binder<T> Bind() {
        Binding& binding = AddBinding(typeid(T), &Make<T>, &Delete<T>, nullptr);
        Expose<T, T>(binding);
        return {*this, binding};
    }

    /// Resolvable as the interface alone.
    template <class Interface, class T>
    void BindAs() {
        Expose<Interface, T>(AddBinding(typeid(T), &Make<T>, &Delete<T>, nullptr));
    }

    /// Resolvable as a T. The object stays its owner's, and must outlive its use.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        Binding& binding = AddBinding(typeid(T), nullptr, nullptr, const_cast<std::remove_const_t<T>*>(&instance));
        Expose<std::remove_const_t<T>, std::remove_const_t<T>>(binding);
        return {*this, binding};
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(KeyOf<T>()));
    }

    /// A new T that is not registered, with its dependencies.
    template <class T>
    std::unique_ptr<T> Create() {
        const Making making(*this, typeid(T));
        return std::unique_ptr<T>(static_cast<T*>(Make<T>(*this)));
    }

    /// Calls `IInjectable::Construct`, if the component has it.
    void Inject(Component& component);
    /// The same for every component at and under the node.
    void InjectTree(Node& root);

    /// Makes every service that has a role, and then runs the initializers.
    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    /// Runs the disposers, once. Nothing ticks afterwards.
    void Dispose();

    /// The classes that have the role, in the order they run.
    std::vector<std::string> NamesWith(Role role) const;

private:
    friend void* ResolveByType(Container& container, const std::type_info& type);

    struct View {
        Binding* Of;
        void* (*Cast)(void*);
    };

    /// Keeps the chain of types under construction, for the error texts.
    class Making {
    public:
        Making(Container& container, const std::type_info& type);
        ~Making();

    private:
        std::vector<const std::type_info*>& _chain;
    };

    template <class T>
    struct IsLazy : std::false_type {};
    template <class T>
    struct IsLazy<Lazy<T>> : std::true_type {};

    /// Turns into whatever a parameter of Owner's constructor is.
    template <class Owner, std::size_t>
    struct Dependency {
        Container& From;

        template <class T>
        requires(!std::is_base_of_v<std::remove_cv_t<T>, Owner> && !IsLazy<std::remove_cv_t<T>>::value)
        operator T&() const {
            return From.Resolve<T>();
        }

        template <class T>
        operator Lazy<T>() const {
            return Lazy<T>(From);
        }
    };

    template <class T, std::size_t... Index>
    static void* MakeWith(Container& container, std::index_sequence<Index...>) {
        if constexpr (std::is_constructible_v<T, Dependency<T, Index>...>) {
            // Braces fix the order in which the dependencies are made, on every compiler.
            return new T{Dependency<T, Index>{container}...};
        } else {
            static_assert(sizeof...(Index) < 24, "No public constructor that takes only services by reference");
            return MakeWith<T>(container, std::make_index_sequence<sizeof...(Index) + 1>());
        }
    }

    template <class T>
    static void* Make(Container& container) {
        static_assert(!std::is_abstract_v<T>, "A class with an operation left unimplemented cannot be made");
        return MakeWith<T>(container, std::index_sequence<>());
    }

    template <class T>
    static void Delete(void* instance) {
        delete static_cast<T*>(instance);
    }

    template <class Interface, class T>
    static void* Cast(void* instance) {
        return static_cast<Interface*>(static_cast<T*>(instance));
    }

    template <class Interface, class T>
    void Expose(Binding& binding) {
        AddView(KeyOf<Interface>(), {&binding, &Cast<Interface, T>});
    }

    template <class Interface>
    void RunRole(Role role, void (Interface::*call)());

    Binding& AddBinding(const std::type_info& type, void* (*make)(Container&), void (*destroy)(void*), void* instance);
    void AddView(const std::type_info& type, View view);
    void AddRole(Role role, View view);
    void* Resolve(const std::type_info& type);
    void* InstanceOf(Binding& binding);
    std::vector<const std::type_info*>& Chain();
    [[noreturn]] void Fail(const char* problem, const std::type_info& type);

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, View> _views;
    std::vector<View> _roles[static_cast<std::size_t>(Role::Count)];
    std::vector<Binding*> _made;
    std::vector<const std::type_info*> _chain;
    bool _running = false;
};

} // namespace Furrow::Di
