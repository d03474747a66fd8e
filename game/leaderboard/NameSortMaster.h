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
    // Stores the typed name (an acceptable one; else nothing happens and typing goes on), saves,
    // opens the menu.
    void SetNameAndChangeScene();

    // Refuses "|", which separates the tag on the leaderboard, control characters and line breaks,
    // and the bidirectional controls that would reorder the rest of a leaderboard line.
    static bool AcceptsNameCharacter(char32_t c);
    // Valid UTF-8 of accepted characters, 6 or more, not all of them blank.
    static bool IsAcceptableName(const std::string& name);
};
