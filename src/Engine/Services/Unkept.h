#pragma once

#include <array>

/// Why the farm is not being saved, in the words that the line over the game shows after "Your farm is not being
/// saved:", each as a player would say it, with what they can do where there is something. Every one must read in at
/// most two lines in the line's slot at the narrowest screen, so every cause that a store gives is one of these.
namespace Furrow::Services::Unkept {

inline constexpr const char* DiskFull = "the disk is full. Free some space on it";
inline constexpr const char* DiskReadOnly = "the disk is read-only";
inline constexpr const char* FolderNotAllowed = "Furrow is not allowed to write to its folder";
inline constexpr const char* FileNotAllowed = "Furrow is not allowed to change its save file";
/// The journal, which a player never sees by that name.
inline constexpr const char* JournalNotAllowed = "Furrow is not allowed to change a file in its folder";
/// The journal is a link into a folder that is not there, as on a disk that is not mounted.
inline constexpr const char* LinkToNowhere = "a link in its folder leads to a disk that is not there";
inline constexpr const char* HeldByAnotherProgram = "another program is using it. Close that program";
inline constexpr const char* FolderCannotBeMade = "Furrow cannot make its folder";
inline constexpr const char* TakenOver = "another copy of Furrow saves it now. Play on there";
inline constexpr const char* DamagedBeyondMending = "its save file is damaged and cannot be repaired";
/// When the store cannot tell why.
inline constexpr const char* CannotBeWritten = "it cannot be written";

inline constexpr std::array All{DiskFull,          DiskReadOnly,         FolderNotAllowed,     FileNotAllowed,
                                JournalNotAllowed, LinkToNowhere,        HeldByAnotherProgram, FolderCannotBeMade,
                                TakenOver,         DamagedBeyondMending, CannotBeWritten};

} // namespace Furrow::Services::Unkept
