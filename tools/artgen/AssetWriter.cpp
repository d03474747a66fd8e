#include "AssetWriter.h"

#include "Ogg.h"
#include "Png.h"

#include <stdexcept>
#include <system_error>

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetWriter::MakeFolder(const std::filesystem::path& folder)
{
    const std::lock_guard<std::mutex> hold(lock_);
    const std::filesystem::path full = root_ / folder;
    std::error_code ec;
    std::filesystem::create_directories(full, ec);
    if (ec)
        throw std::runtime_error("cannot create folder " + full.string() + ": " + ec.message());
    return full;
}

void AssetWriter::WriteImage(const std::filesystem::path& folder, const std::string& name, const Canvas& image,
                             const SpriteMeta& meta)
{
    const std::filesystem::path full = MakeFolder(folder);
    WritePng(full / (name + ".png"), image.Width(), image.Height(), image.ToRgba8());
    const std::lock_guard<std::mutex> hold(lock_);
    meta_.Add(full, name, meta);
}

void AssetWriter::Sprite(const std::string& path, const Canvas& image, const SpriteMeta& meta)
{
    const std::filesystem::path p(path);
    WriteImage(p.parent_path(), p.filename().string(), image, meta);
}

void AssetWriter::SparseSprite(const std::string& path, const Canvas& image, SpriteMeta meta, float scale)
{
    meta.ppu *= scale;
    Sprite(path, image.Scaled(scale), meta);
}

void AssetWriter::SparseSpriteSet(const std::string& path, std::vector<Canvas> frames, SpriteMeta meta, float scale)
{
    for (Canvas& frame : frames)
        frame = frame.Scaled(scale);
    meta.ppu *= scale;
    SpriteSet(path, frames, meta);
}

void AssetWriter::SpriteSet(const std::string& path, const std::vector<Canvas>& frames, const SpriteMeta& meta)
{
    if (frames.size() > 100)
        throw std::runtime_error("sprite set " + path + " has more than 100 frames");
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string name{char('0' + i / 10), char('0' + i % 10)};
        WriteImage(path, name, frames[i], meta);
    }
}

void AssetWriter::Sound(const std::string& path, const Samples& samples, int sampleRate, float quality)
{
    const std::filesystem::path p(path);
    const std::filesystem::path full = MakeFolder(p.parent_path());
    WriteOgg(full / (p.filename().string() + ".ogg"), samples, sampleRate, quality);
}

void AssetWriter::Finish() const
{
    meta_.WriteAll();
}
