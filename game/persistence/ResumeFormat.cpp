#include "game/persistence/ResumeFormat.h"

#include <array>
#include <cstring>

#include "engine/core/BitCast.h"

namespace ResumeFormat {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'C', 'R', 'L', 'R'};
constexpr std::size_t kHeaderSize = kMagic.size() + 2 + 4 + 4;

// Bounds of every count the file holds, each well above what a game can reach.
constexpr std::uint32_t kLongestText = 64;
constexpr std::uint32_t kLongestTable = 256;
constexpr std::uint32_t kLongestBelt = 64;
constexpr std::uint32_t kMostBoxes = 36;
constexpr std::uint32_t kMostMultipliers = 64;
constexpr std::int32_t kWidestShape = 8;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class Out {
public:
    explicit Out(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void U(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Field(bool& v) { U(v ? 1 : 0, 1); }
    void Field(std::int32_t& v) { U(static_cast<std::uint32_t>(v), 4); }
    void Field(std::uint64_t& v) { U(v, 8); }
    void Field(float& v) { U(eng::BitCast<std::uint32_t>(v), 4); }
    void Field(std::string& v) {
        U(v.size(), 4);
        for (char c : v) U(static_cast<unsigned char>(c), 1);
    }
    // The count itself; the caller then visits each element.
    bool Count(std::size_t& n, std::uint32_t /*most*/) {
        U(n, 4);
        return true;
    }
    bool Dimensions(std::int32_t& w, std::int32_t& h) {
        Field(w);
        Field(h);
        return true;
    }
    bool Ok() const { return true; }

private:
    std::vector<std::uint8_t>& bytes_;
};

class In {
public:
    explicit In(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t U(int size) {
        if (!ok_ || bytes_.size() - at_ < static_cast<std::size_t>(size)) return Fail("the payload ends early"), 0;
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) v |= std::uint64_t{bytes_[at_ + static_cast<std::size_t>(i)]} << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return v;
    }
    void Field(bool& v) {
        const std::uint64_t b = U(1);
        if (b > 1) Fail("a yes/no is neither");
        v = b == 1;
    }
    void Field(std::int32_t& v) { v = static_cast<std::int32_t>(static_cast<std::uint32_t>(U(4))); }
    void Field(std::uint64_t& v) { v = U(8); }
    void Field(float& v) { v = eng::BitCast<float>(static_cast<std::uint32_t>(U(4))); }
    void Field(std::string& v) {
        const std::uint64_t n = U(4);
        if (!ok_) return;
        if (n > kLongestText || bytes_.size() - at_ < n) return Fail("a text is too long");
        v.assign(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(n));
        at_ += static_cast<std::size_t>(n);
    }
    bool Count(std::size_t& n, std::uint32_t most) {
        const std::uint64_t v = U(4);
        if (ok_ && v > most) Fail("a count is out of bounds");
        n = ok_ ? static_cast<std::size_t>(v) : 0;
        return ok_;
    }
    bool Dimensions(std::int32_t& w, std::int32_t& h) {
        Field(w);
        Field(h);
        if (ok_ && (w < 0 || h < 0 || w > kWidestShape || h > kWidestShape)) Fail("a shape is out of bounds");
        return ok_;
    }
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    const std::string& Error() const { return error_; }

private:
    void Fail(const char* why) {
        if (ok_) error_ = why;
        ok_ = false;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
    std::string error_;
};

template <class V>
void Table(V& v, std::vector<std::int32_t>& table, std::uint32_t most) {
    std::size_t n = table.size();
    if (!v.Count(n, most)) return;
    table.resize(n);
    for (std::int32_t& x : table) v.Field(x);
}

template <class V>
void Grid(V& v, ShapeGrid& grid) {
    std::int32_t w = grid.Width(), h = grid.Height();
    if (!v.Dimensions(w, h)) return;
    if (w != grid.Width() || h != grid.Height()) grid = ShapeGrid(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            std::int32_t cell = grid.At(x, y);
            v.Field(cell);
            grid.At(x, y) = cell;
        }
}

template <class V>
void Shape(V& v, ResumeShape& shape) {
    Grid(v, shape.Values);
    v.Field(shape.Reference);
    v.Field(shape.Look);
    v.Field(shape.Upgraded);
}

template <class V, class T, class Each>
void Optional(V& v, std::optional<T>& value, Each each) {
    bool present = value.has_value();
    v.Field(present);
    if (!v.Ok()) return;
    if (present && !value) value.emplace();
    if (!present) value.reset();
    if (value) each(*value);
}

// One list of every field, walked the same way to write and to read.
template <class V>
void Fields(V& v, ResumeState& s) {
    v.Field(s.Mode);
    v.Field(s.CurrentLevel);
    v.Field(s.ShapesPlaced);
    Table(v, s.ValueChances, kLongestTable);
    Table(v, s.SpecialValueChances, kLongestTable);
    Table(v, s.ShapeChances, kLongestTable);
    v.Field(s.TimeBetweenEachBoxAddition);
    v.Field(s.ReductionInTimeBetweenEachBox);
    v.Field(s.ConveyorBoxTotal);
    v.Field(s.NumberOfBoxesRefreshedAfterEmptyingConveyorBelt);
    v.Field(s.NumberOfValueUpgradesPerLevel);
    v.Field(s.NumberOfShapeUpgradesPerLevel);
    v.Field(s.NumberOfShapesThatAreNeededForLevelUp);
    v.Field(s.AllowTripleTriple);
    v.Field(s.PrioritiseSquares);
    v.Field(s.DroppingMode);
    v.Field(s.GameTimer);
    v.Field(s.NumberOfValueUpgrades);
    v.Field(s.NOVUFromLevels);
    v.Field(s.NOVUFromEmptyConveyor);
    v.Field(s.NOVUFromBoxes);
    v.Field(s.ContinueAvailable);
    v.Field(s.ClassicLevel);
    v.Field(s.ShapesInCurrentLevel);
    v.Field(s.ShapesNeededForNextLevel);

    v.Field(s.BeltTimer);
    std::size_t belt = s.Belt.size();
    if (!v.Count(belt, kLongestBelt)) return;
    s.Belt.resize(belt);
    for (ResumeShape& shape : s.Belt) Shape(v, shape);
    for (auto& slot : s.Slots) Optional(v, slot, [&v](ResumeShape& shape) { Shape(v, shape); });

    for (auto& column : s.Spaces)
        for (ResumeSpace& space : column) {
            v.Field(space.Occupied);
            v.Field(space.Boxed);
            Optional(v, space.Tile, [&v](ResumeTile& tile) {
                v.Field(tile.ValueReference);
                v.Field(tile.HasValue);
                v.Field(tile.ValueType);
                v.Field(tile.ValueInt);
            });
        }
    std::size_t boxes = s.Boxes.size();
    if (!v.Count(boxes, kMostBoxes)) return;
    s.Boxes.resize(boxes);
    for (ResumeBox& box : s.Boxes) {
        v.Field(box.X);
        v.Field(box.Y);
        v.Field(box.Width);
        v.Field(box.Height);
        v.Field(box.Name);
        v.Field(box.BasePoints);
        v.Field(box.BoxMultiplier);
        Table(v, box.Multipliers, kMostMultipliers);
        v.Field(box.Total);
    }

    v.Field(s.Score);
    v.Field(s.WoodenBoxes);
    v.Field(s.SteelBoxes);
    v.Field(s.RedBoxes);
    v.Field(s.DiamondBoxes);
    v.Field(s.ShapesPlayed);
    v.Field(s.TotalBoxes);
    v.Field(s.HighestScoreFromOneBox);
    v.Field(s.PracticeStep);
    v.Field(s.PracticeShapesAtThirdTip);
    v.Field(s.RandomState);
    v.Field(s.RandomIncrement);
}

// What the rebuild relies on beyond the format: a mode that is kept, tables of the lengths the
// rules walk, value references the game deals, boxes inside the board.
constexpr std::int32_t kHighestValueReference = 65;  // Marathon's x5
constexpr std::size_t kSpecialValueBuckets = 4;
constexpr std::size_t kShapeKinds = 7;
constexpr std::size_t kMostValueBuckets = 61;

bool DealtValue(std::int32_t v) { return v >= 0 && v <= kHighestValueReference; }

bool DealtValues(const ShapeGrid& grid) {
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (!DealtValue(grid.At(x, y))) return false;
    return true;
}

const char* Implausible(const ResumeState& s) {
    if (s.Mode != "Classic" && s.Mode != "Marathon" && s.Mode != "Practice") return "the mode is not one that is kept";
    if (s.SpecialValueChances.size() != kSpecialValueBuckets || s.ShapeChances.size() != kShapeKinds ||
        s.ValueChances.empty() || s.ValueChances.size() > kMostValueBuckets)
        return "a chance table has the wrong length";
    for (const ResumeShape& shape : s.Belt)
        if (!DealtValues(shape.Values)) return "a shape holds a value no game deals";
    for (const auto& slot : s.Slots)
        if (slot && !DealtValues(slot->Values)) return "a shape holds a value no game deals";
    for (const auto& column : s.Spaces)
        for (const ResumeSpace& space : column)
            if (space.Tile &&
                (!DealtValue(space.Tile->ValueReference) || space.Tile->ValueType < 0 || space.Tile->ValueType > 1))
                return "a tile holds a value no game deals";
    for (const ResumeBox& box : s.Boxes)
        if (box.Width < 1 || box.Height < 1 || box.X < 0 || box.Y < 0 || box.X + box.Width > ResumeState::kGridSize ||
            box.Y + box.Height > ResumeState::kGridSize)
            return "a box lies outside the board";
    return nullptr;
}

}  // namespace

void WriteInto(const ResumeState& state, std::vector<std::uint8_t>& out) {
    out.clear();
    Out header(out);
    for (std::uint8_t b : kMagic) header.U(b, 1);
    header.U(kVersion, 2);
    header.U(0, 4);  // length and checksum, filled in below
    header.U(0, 4);
    ResumeState copy = state;  // the walk takes its fields by reference
    Out payload(out);
    Fields(payload, copy);
    const auto body = std::span<const std::uint8_t>(out).subspan(kHeaderSize);
    const auto length = static_cast<std::uint32_t>(body.size());
    const std::uint32_t crc = Crc32(body);
    for (int i = 0; i < 4; ++i) {
        out[kMagic.size() + 2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
        out[kMagic.size() + 6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
}

std::vector<std::uint8_t> Write(const ResumeState& state) {
    std::vector<std::uint8_t> out;
    WriteInto(state, out);
    return out;
}

ReadResult Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize) return {std::nullopt, "the file is shorter than its header"};
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return {std::nullopt, "the file is not a resume file"};
    In header(bytes.subspan(kMagic.size(), kHeaderSize - kMagic.size()));
    const auto version = static_cast<std::uint16_t>(header.U(2));
    const auto length = static_cast<std::uint32_t>(header.U(4));
    const auto crc = static_cast<std::uint32_t>(header.U(4));
    if (version != kVersion) return {std::nullopt, "the file is of version " + std::to_string(version)};
    const auto body = bytes.subspan(kHeaderSize);
    if (body.size() != length) return {std::nullopt, "the file's length does not match its header"};
    if (Crc32(body) != crc) return {std::nullopt, "the file's checksum does not match"};
    In in(body);
    ResumeState state;
    Fields(in, state);
    if (!in.Ok()) return {std::nullopt, in.Error()};
    if (!in.AtEnd()) return {std::nullopt, "the payload runs past its last field"};
    if (const char* why = Implausible(state)) return {std::nullopt, why};
    return {std::move(state), {}};
}

}  // namespace ResumeFormat
