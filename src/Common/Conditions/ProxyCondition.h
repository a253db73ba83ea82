/*
 * Compares two numbers by a sign that is chosen at run time.
 */
#pragma once

#include <stdexcept>

namespace Furrow {

enum class CompareSign { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class ListCompareSign { Any, All };

namespace ProxyCondition {

// Number is deduced from both arguments, so they must have the same type; an int with a float
// doesn't compile.
template <class Number>
bool Compare(CompareSign sign, Number main, Number compare) {
    switch (sign) {
    case CompareSign::Equal: return main == compare;
    case CompareSign::NotEqual: return main != compare;
    case CompareSign::Greater: return main > compare;
    case CompareSign::GreaterOrEqual: return main >= compare;
    case CompareSign::Less: return main < compare;
    case CompareSign::LessOrEqual: return main <= compare;
    }
    // Only a value outside the enumeration, such as one cast from a stray integer, gets here.
    throw std::out_of_range("CompareSign");
}

} // namespace ProxyCondition
} // namespace Furrow
