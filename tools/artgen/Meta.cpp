/*
 * Groups image import settings by folder and writes one meta.txt into each. WriteAll takes as base
 * either the settings a folder's files all share or the plain defaults, and Describe then words
 * what differs for each file that departs from it. Files added after WriteAll stay unwritten until
 * it runs again.
 */
#include "Meta.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

void PutBorder(std::ostream& out, const SpriteMeta::Border& b)
{
    out << "border " << b.left << ' ' << b.bottom << ' ' << b.right << ' ' << b.top;
}

std::string Describe(const SpriteMeta& meta, const SpriteMeta& base)
{
    std::ostringstream out;
    const char* sep = "";
    if (meta.ppu != base.ppu) {
        out << "ppu " << meta.ppu;
        sep = " ";
    }
    if (meta.pivotX != base.pivotX || meta.pivotY != base.pivotY) {
        out << sep << "pivot " << meta.pivotX << ' ' << meta.pivotY;
        sep = " ";
    }
    // The base has a border only when all files share it, and then no file lines are written, so a
    // missing border needs no wording.
    if (meta.border && meta.border != base.border) {
        out << sep;
        PutBorder(out, *meta.border);
    }
    return out.str();
}

} // namespace

void MetaBook::Add(const std::filesystem::path& folder, const std::string& name, const SpriteMeta& meta)
{
    folders_[folder].emplace_back(name, meta);
}

void MetaBook::WriteAll() const
{
    for (const auto& [folder, files] : folders_) {
        const SpriteMeta& first = files.front().second;
        const bool shared = std::all_of(files.begin(), files.end(), [&](const auto& f) { return f.second == first; });
        const SpriteMeta base = shared ? first : SpriteMeta{};

        std::ofstream out(folder / "meta.txt");
        out << "ppu " << base.ppu << '\n' << "pivot " << base.pivotX << ' ' << base.pivotY << '\n';
        if (base.border) {
            PutBorder(out, *base.border);
            out << '\n';
        }
        for (const auto& [name, meta] : files) {
            if (meta != base)
                out << "file " << name << ' ' << Describe(meta, base) << '\n';
        }
        // Closing flushes the buffered text, so the check below also catches a late write failure.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + (folder / "meta.txt").string());
    }
}
