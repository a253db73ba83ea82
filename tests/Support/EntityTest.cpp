/*
 * Builds entities from a test's own JSON by loading it as a tiny content set.
 */
#include "Support/EntityTest.h"

#include "Core/Entities/CoreFactory.h"
#include "Support/SourceFolder.h"

namespace Furrow {

Prefab<> EntityTest::ReadTemplate(const std::string& text) {
    static const std::string layers = ReadContentFolder(std::string(SourceFolder()) + "/content").at("Layers");
    // The loaded content stays in _templates, so that it lives as long as the test's prefabs.
    return _templates.emplace_back(LoadGameContent({{"Layers", layers}, {"Thing", text}}))->LoadPrefab("Thing");
}

PackedEntity EntityTest::Spawn(const std::string& text) {
    return Resolve<CoreFactory>().RegisterAndInit(Instantiate(ReadTemplate(text)));
}

} // namespace Furrow
