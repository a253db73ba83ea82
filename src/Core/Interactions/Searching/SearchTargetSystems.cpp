/*
 * Turns the camera ray kept on the player's character into scored candidates for interaction. Run
 * fetches the ray and hands it to the Search of the concrete system, which picks triggers in its
 * own way and passes them to Register. Register files each with the target service under its owner
 * and action type. A higher score is better: a trigger tied to what the ray hit gets the largest
 * finite float, and the others are graded by angle, distance or place on the screen. The ray data
 * must have been written before these systems run, and without it they do nothing.
 */
#include "Core/Interactions/Searching/SearchTargetSystems.h"

#include <limits>

#include "Common/Cameras/CameraProvider.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Utils/AIUtils.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/Interactions/InteractTargetService.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"

namespace Furrow {

namespace {

constexpr float DirectHitScore = std::numeric_limits<float>::max();

// Measures to the nearest point of the bounds and not to their centre, so a wide object is in
// reach as soon as its near side is. A missing collider counts as out of reach.
bool IsInReach(const Physics::Collider* collider, Vec3 eye, float range) {
    return collider && AIUtils::IsNear(collider->WorldBounds().ClosestPoint(eye), eye, range);
}

// Must hold before ForEachHitTrigger is called, since that one follows the hit's collider without
// a test.
bool HitAHolder(const CameraRaycastData& ray) {
    return ray.WasHit && ray.Hit.Collider && ray.Entity.Has<InteractTriggerHolder>();
}

/// Visits the triggers on the very node that the ray hit, with their search settings, where those are of one kind.
template <class SearchTag, class Visit>
void ForEachHitTrigger(const CameraRaycastData& ray, const Visit& visit) {
    // One node can carry several triggers. Other components fail the cast, and triggers without
    // the wanted tag belong to another kind of search.
    for (const auto& component : ray.Hit.Collider->SceneNode().Components()) {
        const auto* collider = dynamic_cast<const InteractTriggerCollider*>(component.get());
        const auto* tag = collider ? collider->TriggerEntity.Find<SearchTag>() : nullptr;
        if (tag) visit(collider->TriggerEntity, *tag->Data);
    }
}

/// Of two as near, the later one.
PackedEntity NearestWeed(const WeedsHolder& weeds, Vec3 point) {
    // Stays empty when there are no weeds or none of them has a node.
    PackedEntity nearest;
    float least = std::numeric_limits<float>::max();
    for (const PackedEntity weed : weeds.WeedEntities) {
        const Node* node = EcsFactory::NodeOf(weed);
        // Squared lengths sort in the same order as lengths, so no root is needed.
        if (!node || Math::SqrLength(node->Position() - point) > least) continue;
        least = Math::SqrLength(node->Position() - point);
        nearest = weed;
    }
    return nearest;
}

} // namespace

void SearchTargetLogicSystem::Run() {
    if (const auto* ray = _character.Entity().Find<CameraRaycastData>()) Search(*ray);
}

void SearchTargetLogicSystem::Register(PackedEntity owner, PackedEntity trigger, float score) const {
    _targets.SetCanTarget(owner, trigger.Get<InteractTrigger>().ActionType, {trigger, score});
}

// Scores lie between 0 for the best and just above -0.75. Straight ahead at half the range costs 0
// for the angle and 0.25 for the distance, which gives -0.125.
void RangeSearchTargetLogicSystem::Search(const CameraRaycastData& ray) {
    const Vec3 eye = ray.RaycastOrigin;
    for (auto [entity, trigger, search, owner] : _triggers) {
        const float range = search.Data->Range;
        if (!IsInReach(trigger.Collider, eye, range)) continue;
        const Vec3 toTrigger = trigger.Collider->WorldBounds().ClosestPoint(eye) - eye;
        const float ahead = glm::dot(Math::Normalized(toTrigger), ray.RaycastDirection);
        // Drops triggers beside or behind the eye. What is left has an angle cost from 0 straight
        // ahead to just under 0.5 at the side.
        if (ahead <= 0) continue;
        const float angleCost = 1 - (ahead + 1) * 0.5f;
        const float distanceCost = std::min(Math::SqrLength(toTrigger) / (range * range), 1.0f);
        Register(owner.Entity, _triggers.World().Pack(entity), -0.5f * (angleCost + distanceCost));
    }
}

void RaycastInteractSearchTargetLogicSystem::Search(const CameraRaycastData& ray) {
    if (!HitAHolder(ray)) return;
    const PackedEntity hit = ray.Entity;
    const Vec3 eye = ray.RaycastOrigin;
    // These triggers sit on the hit node itself, so they are registered under the hit entity, and
    // their reach is measured to the collider that the ray met.
    ForEachHitTrigger<RaycastInteractSearchTargetLogicTag>(ray, [&](PackedEntity trigger, const auto& data) {
        if (IsInReach(ray.Hit.Collider, eye, data.Range)) Register(hit, trigger, DirectHitScore);
    });

    // The bed that the hit entity refers to has to pass the range test of its own triggers.
    if (const auto* bed = hit.Find<GardenBedReference>()) RegisterRelated(bed->Entity, eye, false);
    // What grows on a bed is within reach whenever the bed is.
    const bool bedIsInReach =
        InteractTargetService::FindCandidate(hit, InteractActionType::PlantingGardenBed) != nullptr;
    // A plant takes precedence, and weeds are looked at only without one. Of several weeds the one
    // nearest to the hit point counts, not the one nearest to the eye.
    if (const auto* plant = hit.Find<GardenBedProductReference>()) {
        RegisterRelated(plant->Entity, eye, bedIsInReach);
    } else if (const auto* weeds = hit.Find<WeedsHolder>()) {
        RegisterRelated(NearestWeed(*weeds, ray.Hit.Point), eye, bedIsInReach);
    }
}

// Registers under the related entity, not under the one that was hit, yet with the score of a
// direct hit.
void RaycastInteractSearchTargetLogicSystem::RegisterRelated(PackedEntity related, Vec3 eye,
                                                             bool skipDistanceTest) const {
    // An owner's triggers are among its children, which spares a search of its nodes in every frame.
    const auto* children = related.Find<EcsChilds>();
    if (!children) return;
    for (const PackedEntity trigger : children->Childs) {
        const auto* search = trigger.Find<RaycastInteractSearchTargetLogicTag>();
        if (!search) continue;
        InteractTriggerCollider* source = trigger.Get<RefComponent<InteractTriggerCollider>>().Value;
        // Skipping the distance test does not waive the collider component, which must exist
        // either way.
        if (source && (skipDistanceTest || IsInReach(source->Collider(), eye, search->Data->Range))) {
            Register(related, trigger, DirectHitScore);
        }
    }
}

void ScreenSpaceInteractSearchTargetLogicSystem::Search(const CameraRaycastData& ray) {
    if (_triggers.IsEmpty()) return;
    if (HitAHolder(ray)) {
        ForEachHitTrigger<ScreenSpaceInteractSearchTargetLogicTag>(ray, [&](PackedEntity trigger, const auto& data) {
            // Uses the distance along the ray, unlike the loop below, which measures to the centre
            // of the bounds.
            if (data.Range >= ray.Hit.Distance) Register(ray.Entity, trigger, DirectHitScore);
        });
    }
    // Goes over every trigger of this kind, whether or not the ray hit anything.
    for (auto [entity, trigger, search, owner] : _triggers) {
        if (!trigger.Collider) continue;
        if (const auto score = Score(trigger.Collider->WorldBounds().Center(), ray, *search.Data)) {
            Register(owner.Entity, _triggers.World().Pack(entity), *score);
        }
    }
}

std::optional<float>
ScreenSpaceInteractSearchTargetLogicSystem::Score(Vec3 point, const CameraRaycastData& ray,
                                                  const ScreenSpaceSearchTargetLogicData& data) const {
    const Vec3 toPoint = point - ray.RaycastOrigin;
    if (!AIUtils::IsNear(point, ray.RaycastOrigin, data.Range)) return std::nullopt;
    // A point behind the eye can still project onto the screen, so it has to be ruled out before
    // the projection.
    if (glm::dot(Math::Normalized(toPoint), ray.RaycastDirection) < 0) return std::nullopt;

    const Vec2 halfScreen = Vec2(Screen::Current().Size) * 0.5f;
    const Vec2 offCentre = Vec2(_camera.MainCamera().WorldToScreenPoint(point)) - halfScreen;
    // A squared ratio in percent, with half the screen height as the unit on both axes, which
    // makes the allowed area a circle. At a height of 1080, an offset of 54 pixels gives 1 and one
    // of 270 gives 25, so a limit of 25 reaches halfway to the upper edge.
    const float radius = Math::SqrLength(offCentre) / (halfScreen.y * halfScreen.y) * 100;
    if (radius > data.ScreenRadiusPercentage) return std::nullopt;

    // Infinite at the very centre, which a weight of zero must not turn into not-a-number.
    const float centring = radius > 0 ? data.ScreenRadiusPercentage / radius : std::numeric_limits<float>::infinity();
    const float weight = data.ClosestScoreRangeWeight;
    const float distance = Math::Clamp01(Math::SqrLength(toPoint) / (data.Range * data.Range));
    // The weight shifts the score from centring towards nearness. With weight 0.5, limit 25,
    // radius 1 and half the range, it is 0.5 * 25 - 0.5 * 0.25 = 12.375.
    return (weight == 1 ? 0 : (1 - weight) * centring) - weight * distance;
}

} // namespace Furrow
