#include "game/leaderboard/NameSortMaster.h"

#include <array>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/TextInputField.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/DataScript.h"
#include "game/setup/Master.h"

namespace {

constexpr std::array<const char*, 10> kStems = {"Renegade", "WildCard", "Sharon",   "BoxMaster", "Gladice",
                                                "Logan",    "Surfer",   "Valiant", "RedHorse",  "Bridget"};

std::string ZeroPadded(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

std::size_t CountCharacters(const std::string& utf8) {
    std::size_t n = 0;
    for (const char byte : utf8) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return n;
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
}

std::string NameSortMaster::CreateRandomName() {
    const std::string stem = kStems[static_cast<std::size_t>(eng::Random::Range(0, 10))];
    return stem + ZeroPadded(eng::Random::Range(1, 10000), 5);
}

void NameSortMaster::SetNameAndChangeScene() {
    if (!NameInputField || CountCharacters(NameInputField->Text) < kShortestName) return;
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
