#pragma once
#include <cstddef>
#include <string>

#include "engine/core/SceneService.h"

namespace eng {
class TextInputField;
class TextLabel;
}  // namespace eng

// Runs the name-entry scene: offers a random leaderboard name, lets the player edit it, and
// stores it with a random six-digit tag that tells apart players who chose the same name.
class NameSortMaster : public eng::SceneService<NameSortMaster> {
public:
    static constexpr std::size_t kShortestName = 6;  // in characters
    // Where the scene keeps its label and its field.
    static constexpr const char* kInfoTextObject = "InfoText";
    static constexpr const char* kNameInputObject = "NameInputField";

    eng::TextLabel* InfoText = nullptr;
    eng::TextInputField* NameInputField = nullptr;

    void Start() override;

    // A stem of ten and a five-digit number, such as "Valiant04567".
    std::string CreateRandomName();
    // Stores the typed name (6 characters or more; else nothing happens), saves, opens the menu.
    void SetNameAndChangeScene();

    // "|" separates the tag on the leaderboard, so a name may not hold one; the field itself
    // already refuses line breaks and other control characters.
    static bool AcceptsNameCharacter(char32_t c) { return c != U'|'; }
};
