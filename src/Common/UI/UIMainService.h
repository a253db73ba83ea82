#pragma once

#include <string>
#include <vector>

#include "Common/UI/UIComponent.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/Signal.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Di {
class Container;
}
class SharedDataProvider;

/// Opens and finds windows. In all of these T is a window class, or an interface that a window implements.
class UIMainService {
public:
    UIMainService(Di::Container& container, SharedDataProvider& shared) : _container(container), _shared(shared) {}

    Furrow::UIMain& UIMain() const;
    const std::vector<Ref<UIComponent>>& OpenUI() const;
    bool IsAnyPopups() const;

    template <class T>
    bool IsOpen() const {
        return TryGetOpen<T>() != nullptr;
    }

    /// The one opened first, or null.
    template <class T>
    T* TryGetOpen() const {
        for (const Ref<UIComponent>& window : OpenUI()) {
            if (T* found = window ? window->As<T>() : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllOpen() const {
        std::vector<T*> all;
        for (const Ref<UIComponent>& window : OpenUI()) {
            if (T* found = window ? window->As<T>() : nullptr) all.push_back(found);
        }
        return all;
    }

    template <class T>
    const T* TryGetPrefab() const {
        return dynamic_cast<const T*>(FindPrefab(&Is<T>));
    }

    /// The open T, or else a new one, which is visible at once and is not shown. With no template for a T this logs
    /// an error and gives null.
    template <class T>
    T* Get() {
        if (T* open = TryGetOpen<T>()) return open;
        return dynamic_cast<T*>(Create(FindPrefab(&Is<T>), TypeName<T>()));
    }

    Signal<> OnNewWindowOpened;

private:
    template <class T>
    static bool Is(const UIComponent& window) {
        return dynamic_cast<const T*>(&window) != nullptr;
    }

    const UIComponent* FindPrefab(bool (*accepts)(const UIComponent&)) const;
    UIComponent* Create(const UIComponent* prefab, const std::string& typeName);

    Di::Container& _container;
    SharedDataProvider& _shared;
};

} // namespace Furrow
