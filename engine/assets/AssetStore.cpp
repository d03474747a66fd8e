#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/ClipDecoder.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
AssetStore* g_store = nullptr;

// Width and height from a PNG's IHDR chunk, without decoding it.
bool ReadPngSize(const std::string& file, float& w, float& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header)) return false;
    const auto be32 = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    w = static_cast<float>(be32(16));
    h = static_cast<float>(be32(20));
    return w > 0 && h > 0;
}

bool IsSoundFile(const fs::path& file) { return file.extension() == ".ogg" || file.extension() == ".wav"; }

}  // namespace

// meta.txt: "ppu P", "pivot X Y", "border L B R T" for the whole folder, and
// "file NAME <same keys>" for one file of it.
struct AssetStore::FolderMeta {
    struct Entry {
        float ppu = 100;
        Vec2 pivot{0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
    };
    Entry folder;
    std::unordered_map<std::string, Entry> files;

    const Entry& For(const std::string& stem) const {
        const auto it = files.find(stem);
        return it == files.end() ? folder : it->second;
    }

    static void ReadKeys(std::istringstream& line, Entry& e) {
        std::string key;
        while (line >> key) {
            if (key == "ppu")
                line >> e.ppu;
            else if (key == "pivot")
                line >> e.pivot.x >> e.pivot.y;
            else if (key == "border")
                line >> e.border[0] >> e.border[1] >> e.border[2] >> e.border[3];
        }
        if (!(e.ppu > 0)) e.ppu = 100;
    }

    explicit FolderMeta(const fs::path& file) {
        std::ifstream in(file);
        std::string text;
        while (std::getline(in, text)) {
            std::istringstream line(text);
            std::string first;
            if (!(line >> first)) continue;
            if (first == "file") {
                std::string name;
                line >> name;
                Entry e = folder;
                ReadKeys(line, e);
                files[name] = e;
            } else {
                std::istringstream whole(text);
                ReadKeys(whole, folder);
            }
        }
    }
};

AssetStore::AssetStore(std::string root) : root_(std::move(root)) {
    assert(!g_store && "one asset store at a time");
    g_store = this;
}

AssetStore::~AssetStore() { g_store = nullptr; }

bool AssetStore::ReportMissing(const char* what, const std::string& path) {
    std::vector<std::string>& list = awaitingLate_ ? notYetThere_ : missing_;
    list.push_back(std::string(what) + " \"" + path + "\"");
    if (awaitingLate_) return false;
    Log::Debug("missing " + missing_.back());
    return true;
}

void AssetStore::LateAssetsArrived() {
    awaitingLate_ = false;
    notYetThere_.clear();
}

AssetStore& AssetStore::Get() {
    assert(g_store);
    return *g_store;
}

std::string AssetStore::FontPath() const { return root_ + "/fonts/Comfortaa-Bold.ttf"; }

const AssetStore::FolderMeta& AssetStore::MetaFor(const std::string& folder) {
    auto& slot = metas_[folder];
    if (!slot) slot = std::make_unique<FolderMeta>(fs::path(root_) / folder / "meta.txt");
    return *slot;
}

const Sprite* AssetStore::LoadSprite(const std::string& file, const FolderMeta& meta, const std::string& stem) {
    Sprite s;
    if (!ReadPngSize(file, s.width, s.height)) return nullptr;
    const auto& e = meta.For(stem);
    s.pixelsPerUnit = e.ppu;
    s.pivot = e.pivot;
    std::copy(std::begin(e.border), std::end(e.border), s.border);
    s.image = static_cast<int>(imagePaths_.size());
    imagePaths_.push_back(file);
    imageSizes_.push_back({s.width, s.height});
    return &sprites_.emplace_back(s);
}

const Sprite* AssetStore::GetSprite(const std::string& path) {
    if (const auto it = spriteByPath_.find(path); it != spriteByPath_.end()) return it->second;
    const fs::path p(path);
    const std::string folder = p.parent_path().string();
    const Sprite* s = LoadSprite(root_ + "/" + path + ".png", MetaFor(folder), p.filename().string());
    if (s || ReportMissing("sprite", path)) spriteByPath_[path] = s;
    return s;
}

const SpriteSet& AssetStore::GetSpriteSet(const std::string& path) {
    if (const auto it = sets_.find(path); it != sets_.end()) return it->second;
    SpriteSet& set = sets_[path];
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(root_) / path, ec))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string key = path + "/" + f.stem().string();
        const Sprite* s = GetSprite(key);
        if (s) set.push_back(s);
    }
    if (set.empty()) {
        if (ReportMissing("sprite set", path)) return set;
        sets_.erase(path);  // not yet arrived: looked for again next time
        static const SpriteSet kNotYet;
        return kNotYet;
    }
    auto& images = setImages_.emplace_back();
    for (const Sprite* s : set) images.push_back(s->image);
    for (int image : images) {
        if (setOfImage_.size() <= static_cast<std::size_t>(image))
            setOfImage_.resize(static_cast<std::size_t>(image) + 1);
        setOfImage_[static_cast<std::size_t>(image)] = &images;
    }
    return set;
}

std::span<const int> AssetStore::SetImages(int image) const {
    if (image < 0 || static_cast<std::size_t>(image) >= setOfImage_.size() ||
        !setOfImage_[static_cast<std::size_t>(image)])
        return {};
    return *setOfImage_[static_cast<std::size_t>(image)];
}

ClipDecoder& AssetStore::Clips() {
    if (!clipDecoder_) clipDecoder_ = std::make_unique<ClipDecoder>(root_);
    return *clipDecoder_;
}

void AssetStore::UseClipDecoder(std::unique_ptr<ClipDecoder> decoder) {
    assert(decoder && decoder->Root() == root_ && !clipDecoder_);
    clipDecoder_ = std::move(decoder);
}

const AudioClip* AssetStore::GetClip(const std::string& path) {
    if (const auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip = Clips().Take(path);
    if (!clip && !ReportMissing("sound", path)) return nullptr;
    return (clips_[path] = std::move(clip)).get();  // null: remembered as missing
}

void AssetStore::ClipAhead(const std::string& path) {
    if (clips_.contains(path)) return;
    const std::string stem = root_ + "/" + path;
    std::error_code ec;
    if (!fs::exists(stem + ".ogg", ec) && !fs::exists(stem + ".wav", ec)) {
        GetClip(path);
        return;
    }
    Clips().Request(path);
}

std::vector<const AudioClip*> AssetStore::GetClipSet(const std::string& folder) {
    // Listing the folder is most of the cost, and a scene's services ask at every load.
    if (const auto it = clipSets_.find(folder); it != clipSets_.end()) return it->second;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(root_) / folder, ec))
        if (IsSoundFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<const AudioClip*> clips;
    for (const auto& f : files)
        if (const AudioClip* c = GetClip(folder + "/" + f.stem().string())) clips.push_back(c);
    if (!awaitingLate_) clipSets_.emplace(folder, clips);  // the rest of the folder may still come
    return clips;
}

}  // namespace eng
