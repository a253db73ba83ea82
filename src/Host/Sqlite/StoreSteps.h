#pragma once

// Where tests may end the program in the middle of the store's writes to disk.

namespace Furrow::Host {

/// The steps of a mend. Until the last but one has been taken, the damaged file stays as it was.
enum class MendStep { WriteNewFile, MakeItDurable, KeepDamagedFile, PutNewFileInPlace, MakePlaceDurable };
/// Called before each step of a mend.
inline void (*BeforeMendStep)(MendStep) = nullptr;

/// The steps of keeping the second copy. Until the third has been taken, the old copy stays as it was.
enum class CopyStep { WriteNewFile, MakeItDurable, PutNewFileInPlace, MakePlaceDurable };
/// Called before each step of keeping the copy.
inline void (*BeforeCopyStep)(CopyStep) = nullptr;

} // namespace Furrow::Host
