/*
 * Empties a stand's AddingProducts queue onto its pile, one piece per interval, as flying items.
 * Run keeps the time and takes pieces from the front, and Send works out where each flight starts
 * and what it carries. The component is removed once the queue is empty, which lets the stand be
 * stocked again.
 */
#include "Core/Harvests/ProductStands/AddingProductToStandSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/GameSettings.h"
#include "Core/Characters/Character.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/StandFlights.h"
#include "Core/Interactions/ResourceDummies.h"
#include "Core/Inventories/Piles/Pile.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void AddingProductToStandSystem::Run() {
    for (auto [entity, stand, adding] : _stands) {
        // Checked before the timer, so the component goes on the run after the last piece was
        // sent.
        if (adding.SplitItems.empty()) {
            _stands.World().Del<AddingProducts>(entity);
            continue;
        }
        adding.CurrentInterval += Time::DeltaTime();
        if (adding.CurrentInterval < adding.Interval) continue;
        // Resets to zero and drops the excess, so a stand sends at most one piece a run. With an
        // interval of 0.1 and frames of 0.04 s, a piece leaves every third frame, at 0.12 s.
        adding.CurrentInterval = 0;
        // Copied, because the erase below destroys the queue's element.
        const ItemData piece = adding.SplitItems.front();
        adding.SplitItems.erase(adding.SplitItems.begin());
        Send(piece, adding.GiverEntity, _stands.World().Pack(entity));
    }
}

void AddingProductToStandSystem::Send(const ItemData& piece, PackedEntity giver, PackedEntity standEntity) {
    const auto& stand = standEntity.Get<ProductStand>();
    // Throws std::bad_cast if the piece is not a ProductConfig, so nothing else may be queued
    // here.
    const auto& product = dynamic_cast<const ProductConfig&>(*piece.Config);
    Node* standNode = EcsFactory::NodeOf(standEntity);
    const auto* hand = giver.Find<ResourceGiver>();
    // A giver with a ResourceGiver starts the flight from its dummy, any other giver from its own
    // node. If that gives null, the flight starts at the stand.
    const Node* start = hand ? hand->Dummy.Get() : EcsFactory::NodeOf(giver);
    StandFlights::SendToPile(_flights,
                             {.ItemData = piece,
                              // Only the player's stocking was credited with experience.
                              .Exp = giver.Has<Character>() ? Math::ToInt(piece.Count * product.ListingForSaleExp) : 0,
                              .MovementData = _assets.Settings().FlightItemsConfig->AddToStandMovementData.get(),
                              .StartPoint = (start ? start : standNode)->Position(),
                              .ToRotation = stand.InputPile ? stand.InputPile->ObjectOrientation() : Quat(),
                              .FromRotation = Math::FromEuler(product.SpawnRotation()),
                              .From = giver,
                              .To = stand.InputEntity},
                             standNode);
}

} // namespace Furrow
