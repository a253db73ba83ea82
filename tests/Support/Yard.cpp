/*
 * Loads the shipped content with the test fixtures over it, once for all callers.
 */
#include "Support/Yard.h"

#include "Support/SourceFolder.h"

namespace Furrow {

const Resources& YardContent() {
    static const auto content = [] {
        const std::string root = SourceFolder();
        ContentFiles files = ReadContentFolder(root + "/tests/Fixtures/Yard");
        // `merge` takes only paths that are not there yet, so the fixtures, read first, win.
        files.merge(ReadContentFolder(root + "/content"));
        return LoadGameContent(files);
    }();
    return *content;
}

} // namespace Furrow
