// The second copy of a few rows, in a file of its own beside the store.

#include "Host/Sqlite/SqliteStore.h"

#include <system_error>

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Host/Sqlite/Files.h"
#include "Host/Sqlite/StoreSteps.h"

namespace Furrow::Host {
namespace {

void Step(CopyStep step) {
    if (BeforeCopyStep) BeforeCopyStep(step);
}

/// A JSON string holds text, and a row any bytes: each byte is written as the character of its number.
std::string BytesAsText(std::string_view bytes) {
    // A save is plain ASCII, which stands for itself.
    unsigned char high = 0;
    for (const char byte : bytes) high |= static_cast<unsigned char>(byte);
    if (high < 0x80) return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto number = static_cast<unsigned char>(byte);
        if (number < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xc0 | number >> 6);
            text += static_cast<char>(0x80 | (number & 0x3f));
        }
    }
    return text;
}

/// Takes text that the parser has found to be UTF-8. Throws `JsonError` for a character that stands for no byte.
std::string TextAsBytes(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            bytes += text[at];
        } else if ((lead & 0xfe) == 0xc2 && at + 1 < text.size()) {
            bytes += static_cast<char>((lead & 0x03) << 6 | (static_cast<unsigned char>(text[++at]) & 0x3f));
        } else {
            throw JsonError("a character stands for no byte");
        }
    }
    return bytes;
}

std::string CopyText(const SqliteStore::Entries& rows) {
    std::string text = "{";
    for (const auto& [key, value] : rows) {
        if (text.size() > 1) text += ',';
        text += Json::Quote(BytesAsText(key)) + ':' + Json::Quote(BytesAsText(value));
    }
    return text + '}';
}

/// Throws `JsonError`.
SqliteStore::Entries CopyRows(std::string_view text) {
    SqliteStore::Entries rows;
    const Json parsed = Json::Parse(text);
    for (const JsonMember& member : parsed.Members()) {
        rows.insert_or_assign(TextAsBytes(member.Name), TextAsBytes(member.Value.AsString()));
    }
    return rows;
}

} // namespace

void SqliteStore::ReadCopy() {
    const std::filesystem::path copy = _folder / CopyName;
    std::error_code ignored;
    // What a keep that was cut short left: the copy beside it is whole.
    std::filesystem::remove(copy.string() + ".new", ignored);
    try {
        const std::string text = ReadFile(copy, CopyLimit);
        if (!text.empty() || std::filesystem::exists(copy)) _keptCopy = CopyRows(text);
    } catch (const std::exception& failure) {
        // A folder in its place would take no rename, and no copy would ever be kept.
        SetCopyAside(fmt::format("it cannot be read ({}), and is written anew at the next save", failure.what()),
                     Aside::Renamed);
    }
}

void SqliteStore::SetCopyAside(const std::string& why, Aside how) {
    const std::filesystem::path copy = _folder / CopyName;
    _keptCopy.clear();
    std::error_code error;
    if (!PutAside(copy, why, error, how)) {
        Log::Warning("{} cannot be set aside ({}): {}", copy.string(), error.message(), why);
    }
}

Services::FlushResult SqliteStore::KeepCopy(const Entries& rows) {
    if (_unwritable) return *_unwritable;
    const std::filesystem::path copy = _folder / CopyName;
    const std::filesystem::path fresh = copy.string() + ".new";
    try {
        FollowFolder();
        Step(CopyStep::WriteNewFile);
        WriteFile(fresh, CopyText(rows));
        Step(CopyStep::MakeItDurable);
        Sync(fresh);
        Step(CopyStep::PutNewFileInPlace);
        std::filesystem::rename(fresh, copy);
        Step(CopyStep::MakePlaceDurable);
        Sync(_folder);
    } catch (const HostError& taken) {
        return TakenOver(taken);
    } catch (const std::system_error& failure) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return {fmt::format("{}: {}", copy.string(), failure.what()), Cause(failure)};
    }
    _keptCopy = rows;
    return {};
}

} // namespace Furrow::Host
