#include "engine/core/StateReport.h"

#include "engine/core/Json.h"

namespace eng {

StateReport& StateReport::Get() {
    static StateReport report;
    return report;
}

void StateReport::Register(int order, const std::string& key, Describe describe) {
    std::erase_if(sections_, [&](const auto& entry) { return entry.second.key == key; });
    sections_[order] = Section{key, std::move(describe)};
}

std::string StateReport::Write() const {
    Json out;
    for (const auto& [order, section] : sections_)
        if (const std::optional<std::string> value = section.describe()) out.Raw(section.key, *value);
    return out.Close();
}

StateReport::Describe StateReport::UnlessNull(std::string (*describe)()) {
    return [describe]() -> std::optional<std::string> {
        std::string json = describe();
        if (json == "null") return std::nullopt;
        return json;
    };
}

}  // namespace eng
