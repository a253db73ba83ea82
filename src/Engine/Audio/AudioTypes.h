/*
 * Declares the one call that registers the audio types.
 */
#pragma once

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Audio {

void RegisterAudioTypes(TypeRegistry& types);

} // namespace Furrow::Audio
