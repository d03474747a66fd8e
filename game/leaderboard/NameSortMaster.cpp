#include "game/leaderboard/NameSortMaster.h"

#include <array>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Unicode.h"
#include "engine/core/World.h"
#include "engine/input/TextInputField.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/DataScript.h"
#include "game/setup/Master.h"

namespace {

constexpr std::array<const char*, 10> kStems = {"Renegade", "WildCard", "Sharon",  "BoxMaster", "Gladice",
                                                "Logan",    "Surfer",   "Valiant", "RedHorse",  "Bridget"};

std::string ZeroPadded(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

bool IsBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Spaces of every width and the characters that show nothing at all.
bool IsBlank(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200D) || c == 0x202F || c == 0x205F ||
           c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

template <class T>
T* FindOn(const char* objectName) {
    eng::Object* object = eng::World::Current().Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void NameSortMaster::Start() {
    InfoText = FindOn<eng::TextLabel>(kInfoTextObject);
    NameInputField = FindOn<eng::TextInputField>(kNameInputObject);
    if (!NameInputField) return;
    NameInputField->Accepts = AcceptsNameCharacter;
    NameInputField->Text = CreateRandomName();
    NameInputField->Focus();  // the scene is there to type a name
}

std::string NameSortMaster::CreateRandomName() {
    const std::string stem = kStems[static_cast<std::size_t>(eng::Random::Range(0, 10))];
    return stem + ZeroPadded(eng::Random::Range(1, 10000), 5);
}

bool NameSortMaster::AcceptsNameCharacter(char32_t c) {
    return c != U'|' && !eng::unicode::IsControl(c) && !IsBidiControl(c);
}

bool NameSortMaster::IsAcceptableName(const std::string& name) {
    std::size_t count = 0;
    bool blank = true;
    for (std::size_t i = 0; i < name.size(); ++count) {
        const char32_t c = eng::unicode::DecodeNext(name, i);
        if (c == eng::unicode::kInvalid || !AcceptsNameCharacter(c)) return false;
        blank = blank && IsBlank(c);
    }
    return count >= kShortestName && !blank;
}

void NameSortMaster::SetNameAndChangeScene() {
    if (!NameInputField || !IsAcceptableName(NameInputField->Text)) return;
    LeaderboardNumberThree* client = LeaderboardNumberThree::Instance;
    if (!client) return;
    client->LBNameString = NameInputField->Text + "|" + ZeroPadded(eng::Random::Range(1, 1000000), 6);
    client->HasNameBeenSet = true;
    if (DataScript::Instance) DataScript::Instance->SaveGame();
    if (Master::Instance) {
        Master::Instance->MenuString = "Classic";
        Master::Instance->ChangeScene("CrateluneMenuScene");
    }
}
