#pragma once

namespace Furrow {

/// Something with a whole number attached.
template <class T>
struct IntData {
    int Value = 0;
    T Data{};

    template <class Visitor>
    void Fields(Visitor& field) {
        field("Value", Value);
        field("Data", Data);
    }
};

} // namespace Furrow
