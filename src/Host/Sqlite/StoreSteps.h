#pragma once

namespace Furrow::Host {

/// The steps of keeping the second copy. Until the third has been taken, the old copy stays as it was.
enum class CopyStep { WriteNewFile, MakeItDurable, PutNewFileInPlace, MakePlaceDurable };
/// For tests that crash the program in the middle of keeping the copy: called before each step.
inline void (*BeforeCopyStep)(CopyStep) = nullptr;

} // namespace Furrow::Host
