#pragma once

namespace Furrow {

/// The top of the source tree, where `content/` and `tests/Fixtures/` are.
const char* SourceFolder();

} // namespace Furrow
