/*
 * Turns JSON text into a tree of Piece values, damages the tree in a few rounds, and writes it
 * back as text. ToPiece builds the tree, each Mutation deals one blow, and WritePiece joins the
 * pieces again. A plain value is held as the very text it is written with, so a blow can put in a
 * number or a literal just as it is spelled.
 */
#include "safety/JsonMutator.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "Engine/Base/Json.h"

namespace Furrow::Safety {
namespace {

// Kept as text so that no conversion rounds or rejects them. 4294967296 does not fit 32 bits, and
// 1e308 fits a double but not a float.
constexpr std::array AbsurdNumbers{"0",
                                   "-1",
                                   "1",
                                   "2",
                                   "0.5",
                                   "1e-40",
                                   "1000",
                                   "-1000",
                                   "1e6",
                                   "1e15",
                                   "1e30",
                                   "-1e30",
                                   "3.4e38",
                                   "1e308",
                                   "2147483647",
                                   "65536",
                                   "-2147483648",
                                   "4294967296",
                                   "-9223372036854775808",
                                   "9223372036854775807"};
constexpr std::array NotNumbers{R"("NaN")", R"("Infinity")", R"("-Infinity")"};
// Four of the ten are null, so a draw gives null 40% of the time.
constexpr std::array OtherTypes{"null", "null", "null", "null", "true", "7", R"("")", "[]", "{}", "[null]"};

/// A JSON value that can be edited.
struct Piece {
    /// Its own in an object; in an array, the array's.
    std::string Name;
    /// A plain value as it is written, or the opening bracket.
    std::string Text;
    std::vector<Piece> Children;

    // Only the lone bracket counts. A "[]" or "[null]" taken from OtherTypes is a plain value
    // here, so WritePiece adds no second closing bracket.
    bool IsObject() const { return Text == "{"; }
    bool IsArray() const { return Text == "["; }
    bool IsString() const { return Text.front() == '"'; }
    bool IsNumber() const { return Text.front() == '-' || (Text.front() >= '0' && Text.front() <= '9'); }
};

// Items of an array take the array's name, so that KindOf puts items of one shape together. A
// value that passes none of the tests stays null.
Piece ToPiece(const std::string& name, const Json& json) {
    Piece piece{name, "null", {}};
    if (json.IsObject()) {
        piece.Text = "{";
        for (const JsonMember& member : json.Members()) piece.Children.push_back(ToPiece(member.Name, member.Value));
    } else if (json.IsArray()) {
        piece.Text = "[";
        for (const Json& item : json.Items()) piece.Children.push_back(ToPiece(name, item));
    } else if (json.IsString()) {
        piece.Text = Json::Quote(json.AsString());
    } else if (json.IsNumber()) {
        piece.Text = json.IsInteger() ? fmt::to_string(json.AsInteger()) : fmt::to_string(json.AsNumber());
    } else if (json.IsBool()) {
        piece.Text = fmt::to_string(json.AsBool());
    }
    return piece;
}

void WritePiece(const Piece& piece, std::string& text) {
    text += piece.Text;
    for (const Piece& child : piece.Children) {
        // Compared by address, since two children can have the same content.
        if (&child != &piece.Children.front()) text += ',';
        if (piece.IsObject()) text += Json::Quote(child.Name) + ':';
        WritePiece(child, text);
    }
    if (piece.IsObject() || piece.IsArray()) text += piece.IsObject() ? '}' : ']';
}

// Lists pointers to the pieces and their parents. Erasing or inserting a child moves its
// neighbours, so the list is good for one Apply only. The root is not listed, and so it is never
// dropped or replaced.
class Mutation {
public:
    Mutation(Piece& root, RandomSource& random) : _random(random) { List(root); }

    void Apply() {
        if (_places.empty()) return;
        // By kind first, or the many coordinates would draw nearly every blow.
        std::vector<std::size_t> kinds;
        for (const Place& place : _places) kinds.push_back(KindOf(*place.Value));
        std::sort(kinds.begin(), kinds.end());
        // Unique drops only equal neighbours, hence the sort. With 500 numbers named X and one
        // named Level, each kind now has one chance in two, where Level alone would have had one
        // in 501.
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        const std::size_t kind = Any(kinds);
        const Place place = AnyPlace([&](const Piece& other) { return KindOf(other) == kind; });
        // Drawn independently, so it can be the very piece that is to be damaged.
        const Place twin = AnyPlace([&](const Piece& other) { return KindOf(other) == kind; });
        Damage(*place.Value, place.Parent->Children, *twin.Value);
    }

private:
    struct Place {
        Piece* Value;
        Piece* Parent;
    };

    /// Values of one kind can stand in for each other. All that are named by a GUID are of one.
    static std::size_t KindOf(const Piece& piece) {
        constexpr std::size_t GuidLength = 36;
        const std::size_t name = piece.Name.size() == GuidLength ? 0 : std::hash<std::string>()(piece.Name);
        // The shape fills the two low bits, which the factor of 4 leaves free even if the product
        // wraps. An object under a 36-character name gives 0 * 4 + 1 = 1, whatever the name.
        return name * 4 + (piece.IsObject() ? 1 : piece.IsArray() ? 2 : 0);
    }

    // The twin is a copy, because the original may sit among the siblings and move when one is
    // erased or inserted.
    void Damage(Piece& piece, std::vector<Piece>& siblings, Piece twin) {
        const auto at = siblings.begin() + (&piece - siblings.data());
        switch (_random.Range(0, 12)) {
        case 0: siblings.erase(at); break;
        // Goes in just before the piece. In an object this can leave two members with the same
        // name.
        case 1: siblings.insert(at, std::move(twin)); break;
        // Shows in the text only inside an object, as names of array items are not written.
        case 2: piece.Name = twin.Name; break;
        case 3: piece = {piece.Name, Any(OtherTypes), {}}; break;
        case 4:
        case 5: piece = {piece.Name, twin.Text, std::move(twin.Children)}; break;
        default: ChangeValue(piece);
        }
    }

    void ChangeValue(Piece& piece) {
        if (piece.IsNumber()) {
            piece.Text = _random.Value() < 0.2f ? Any(NotNumbers) : Any(AbsurdNumbers);
        } else if (piece.IsString()) {
            piece.Text = OtherString(piece);
        } else if (piece.Text == "true" || piece.Text == "false") {
            piece.Text = piece.Text == "true" ? "false" : "true";
        } else if (piece.Children.empty()) {
            piece.Text = piece.Text == "null" ? Any(AbsurdNumbers) : "null";
        } else {
            // Each call goes one level down, so this ends at a plain value or an empty container.
            ChangeValue(piece.Children[Index(piece.Children.size())]);
        }
    }

    /// Half of the time one that looks like it, such as the GUID of some other thing.
    std::string OtherString(const Piece& piece) {
        if (_random.Value() < 0.1f) return R"("gone")";
        const bool alike = _random.Value() < 0.5f;
        // Its own text comes first, so there is something to draw even when nothing else fits.
        std::vector<std::string> texts{piece.Text};
        for (const Place& place : _places) {
            for (std::string text : {place.Value->Text, Json::Quote(place.Value->Name)}) {
                if (text.front() == '"' && (!alike || text.size() == piece.Text.size())) texts.push_back(text);
            }
        }
        return Any(texts);
    }

    void List(Piece& parent) {
        for (Piece& child : parent.Children) {
            _places.push_back({&child, &parent});
            List(child);
        }
    }

    template <class Test>
    Place AnyPlace(Test fits) {
        std::vector<Place> fitting;
        for (const Place& place : _places) {
            if (fits(*place.Value)) fitting.push_back(place);
        }
        return Any(fitting);
    }

    std::size_t Index(std::size_t count) { return _random.Next() % count; }

    // The list must not be empty, as Index takes a remainder by its size.
    template <class List>
    typename List::value_type Any(const List& list) {
        return list[Index(list.size())];
    }

    RandomSource& _random;
    std::vector<Place> _places;
};

} // namespace

std::string MutateJson(std::string_view text, RandomSource& random) {
    Piece root = ToPiece("", Json::Parse(text));
    // Each blow needs a new Mutation, since the one before may have moved pieces. Later blows can
    // fall on what earlier ones left.
    for (int left = random.Range(1, 4); left > 0; --left) Mutation(root, random).Apply();
    std::string mutated;
    WritePiece(root, mutated);
    return mutated;
}

} // namespace Furrow::Safety
