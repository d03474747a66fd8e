#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace eng {

// The running game's state as one JSON object, for scenario scripts and checks from outside. Each
// part of the game registers the sections it can tell, beside the components they read.
class StateReport {
public:
    // A section's JSON value, or nothing when what it reads is not in this scene.
    using Describe = std::function<std::optional<std::string>()>;

    // The report the game fills and the scenario runner writes.
    static StateReport& Get();

    // Sections are written by `order`, lowest first. A key or an order registered again replaces
    // the section that had it, so registering the same sections twice changes nothing.
    void Register(int order, const std::string& key, Describe describe);
    // A section that reads the world's first T and is left out while there is none.
    template <class T, class F>
    void RegisterFor(int order, const std::string& key, F describe) {
        Register(order, key, [describe = std::move(describe)]() -> std::optional<std::string> {
            const T* component = World::Current().FindComponent<T>();
            if (!component) return std::nullopt;
            return describe(*component);
        });
    }

    // A section from a describer that answers "null" for what the scene lacks: left out then.
    static Describe UnlessNull(std::string (*describe)());

    // {"key":value,...} with every section that has something to say.
    std::string Write() const;

private:
    struct Section {
        std::string key;
        Describe describe;
    };
    std::map<int, Section> sections_;
};

}  // namespace eng
