#pragma once

namespace Furrow {

class AssetProvider;
class SoundsFactory;

/// The project services that a scene component may be given.
class ProjectServicesProvider {
public:
    ProjectServicesProvider(Furrow::AssetProvider& assets, Furrow::SoundsFactory& sounds)
        : _assets(assets), _sounds(sounds) {}

    Furrow::AssetProvider& AssetProvider() const { return _assets; }
    Furrow::SoundsFactory& SoundsFactory() const { return _sounds; }

private:
    Furrow::AssetProvider& _assets;
    Furrow::SoundsFactory& _sounds;
};

} // namespace Furrow
