#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// Small operations on lists.
namespace Furrow::Helper {

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
}

template <class Collection>
Collection Copy(const Collection& collection) {
    return collection;
}

template <class T>
bool Contains(const std::vector<T>& list, const typename std::vector<T>::value_type& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void AddRangeWithoutMatches(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
        if (!Contains(list, item)) list.push_back(item);
    }
}

/// Removes the first occurrence of each item.
template <class T>
void RemoveRange(std::vector<T>& list, std::vector<T> items) {
    for (const T& item : items) {
        if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
    }
}

/// Throws for an empty list or a negative index.
template <class T>
const T& GetCurrentOrLast(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1)));
}

/// Null after the last item; the first for an item that is not in the list.
template <class T>
const T* Next(const std::vector<T>& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    const auto next = found == list.end() ? list.begin() : found + 1;
    return next == list.end() ? nullptr : &*next;
}

template <class T>
int NextIndex(const std::vector<T>& list, int index) {
    return index + 1 < static_cast<int>(list.size()) ? index + 1 : 0;
}

/// The first few items that satisfy the predicate. It looks at no item beyond the last of them.
template <class Sequence, class Predicate>
auto TakeWhere(const Sequence& sequence, Predicate predicate, std::size_t count) {
    std::vector<typename Sequence::value_type> taken;
    for (auto item = sequence.begin(); taken.size() < count && item != sequence.end(); ++item) {
        if (predicate(*item)) taken.push_back(*item);
    }
    return taken;
}

} // namespace Furrow::Helper
