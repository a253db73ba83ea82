#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Base/Random.h"

/// Random choices, drawn from `GameRandom`.
namespace Furrow::RandomUtils {

bool RandomBool();
/// Rounds up with the probability of the fractional part.
int RoundRandom(float value);

namespace Detail {

/// None when every weight is 0, or the draw is exactly their sum.
template <class List, class Weigh>
std::optional<std::size_t> DrawByWeight(const List& items, Weigh&& weigh) {
    float sum = 0;
    for (const auto& item : items) sum += weigh(item);
    float draw = GameRandom().Range(0.0f, sum);
    std::size_t index = 0;
    for (const auto& item : items) {
        const float weight = weigh(item);
        if (draw < weight) return index;
        draw -= weight;
        ++index;
    }
    return std::nullopt;
}

template <class List>
auto& ItemAt(List& items, std::size_t index) {
    if (std::empty(items)) throw std::out_of_range("A random choice from an empty list");
    return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(index));
}

RandomSource SourceSeededByTime();

} // namespace Detail

/// Throws for an empty list.
template <class List>
auto& Random(List& items) {
    return Detail::ItemAt(items, static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(std::size(items)))));
}

/// Falls back on 0.
int GetRandomIndexByWeight(std::span<const float> weights);

/// Falls back on the first item. Throws for an empty list.
template <class List, class Weigh>
auto& GetRandomByWeight(List& items, Weigh&& weigh) {
    return Detail::ItemAt(items, Detail::DrawByWeight(items, weigh).value_or(0));
}

/// For a list of `IGetWeight` items, or of pointers to them. Gives the address of the element, and falls back on null.
template <class List>
auto* RandomByWeight(List& items) {
    const auto index = Detail::DrawByWeight(items, [](const auto& item) {
        if constexpr (requires { item.GetWeight(); }) {
            return item.GetWeight();
        } else {
            return item->GetWeight();
        }
    });
    return index ? &Detail::ItemAt(items, *index) : nullptr;
}

/// In an order that depends on the wall clock alone.
template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
    RandomSource source = Detail::SourceSeededByTime();
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[source.Next() % left]);
    return items;
}

} // namespace Furrow::RandomUtils
