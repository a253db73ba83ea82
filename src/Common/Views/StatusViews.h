/*
 * Switches groups of nodes on or off by whether the value each is listed under equals the one
 * given.
 */
#pragma once

#include <vector>

#include "Common/Utils/Helper.h"

namespace Furrow {

/// Sets of objects, each of which shows for one value of T.
template <class T>
class StatusViews {
public:
    struct StatusObjectPair {
        T Type{};
        std::vector<Ref<Node>> Views;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("Type", Type);
            field("Views", Views);
        }
    };

    virtual ~StatusViews() = default;

    virtual void UpdateView(T value) {
        // The pairs are applied in list order, so a node listed under two values is left as the
        // later pair decides.
        for (const StatusObjectPair& pair : _statusObjects) Helper::SafeSetActive(pair.Views, pair.Type == value);
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("StatusObjects", _statusObjects);
    }

private:
    std::vector<StatusObjectPair> _statusObjects;
};

} // namespace Furrow
