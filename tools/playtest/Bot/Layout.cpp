#include "playtest/Bot/Layout.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "playtest/Bot/Survey.h"

namespace Furrow::Playtest {
namespace {

/// The farm from above, with the road at the top, a letter to a cell. The gaps in the front row of stands lead to the
/// back row. A dot is for any item that has no letter, and a blank is left alone.
constexpr std::array<std::string_view, 11> FarmPlan{
    " LLL sLLL ", //
    " MM ss MM ", //
    "          ", //
    "wwwwl=wwww", //
    "lS ===gggh", //
    "hgggg=gggh", //
    "hfggg=gffh", //
    "bffff=fffr", //
    "bNNSl=lNNr", //
    "  OOl=OO.a", //
    "  OOl=OOaa", //
};
constexpr float PlanCellSize = 2;
constexpr Vec3 TopLeftCell{-9, 0, 13};
/// Among the first beds: the farm grows outward from here.
constexpr Vec3 PlanHeart{1, 0, 4};

char LetterOf(const std::string& id) {
    static const std::map<std::string, char> letters{
        {"garden_bed", 'g'},     {"field", 'f'},          {"flower_bed", 'w'},
        {"small_stand", 's'},    {"medium_stand", 'M'},   {"large_stand", 'L'},
        {"blueberry_bush", 'b'}, {"raspberry_bush", 'r'}, {"apple_tree", 'a'},
        {"path", '='},           {"hedge", 'h'},          {"bench", 'N'},
        {"well", 'O'},           {"scarecrow", 'S'},      {"lamp", 'l'}};
    const auto found = letters.find(id);
    return found == letters.end() ? '.' : found->second;
}

Vec3 PlanPoint(Vec2 cell) { return TopLeftCell + Vec3(cell.x, 0, -cell.y) * PlanCellSize; }

bool FitsPlan(Vec2Int corner, Vec2Int size, char letter, const Survey& farm) {
    for (int row = corner.y; row < corner.y + size.y; ++row) {
        for (int column = corner.x; column < corner.x + size.x; ++column) {
            const bool isPlanned = FarmPlan[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == letter;
            if (!isPlanned || !farm.IsCellFree(PlanPoint(Vec2(column, row)))) return false;
        }
    }
    return true;
}

std::optional<Vec3> PlaceOnCells(Vec2Int size, char letter, const Survey& farm) {
    std::optional<Vec3> best;
    for (int row = 0; row + size.y <= std::ssize(FarmPlan); ++row) {
        for (int column = 0; column + size.x <= std::ssize(FarmPlan[0]); ++column) {
            if (!FitsPlan({column, row}, size, letter, farm)) continue;
            const Vec3 middle = PlanPoint(Vec2(column, row) + Vec2(size - 1) * 0.5f);
            if (!best || glm::distance(middle, PlanHeart) < glm::distance(*best, PlanHeart)) best = middle;
        }
    }
    return best;
}

/// Along the garden's side toward the hens.
std::optional<Vec3> PlaceOnEdge(const Survey& farm) {
    for (const float z : {7.0f, 5.0f, 3.0f}) {
        if (const Vec3 point(-9.7f, 0, z); farm.IsEdgeFree(point)) return point;
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec3> PlaceFor(const IBuildingShopItemConfig& item, const Survey& farm) {
    const PlacementHologram& footprint = farm.FootprintOf(item);
    if (footprint.PlaceType == PlaceType::Edge) return PlaceOnEdge(farm);
    return PlaceOnCells(footprint.Size, LetterOf(item.Id()), farm);
}

} // namespace Furrow::Playtest
