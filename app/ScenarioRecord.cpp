#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <variant>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Json.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataMembers.h"
#include "game/persistence/DorvelDataOwners.h"
#include "game/persistence/DorvelDataReader.h"

namespace {

std::string RecordJson(const DorvelData& record) {
    eng::Json out;
    for (const DorvelMember& member : kDorvelMembers) {
        std::visit(
            [&](auto field) {
                const auto& value = record.*field;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    out.Bool(member.Name, value);
                else if constexpr (std::is_same_v<T, std::optional<std::string>>)
                    value ? out.String(member.Name, *value) : out.Raw(member.Name, "null");
                else
                    out.Number(member.Name, static_cast<double>(value));
            },
            member.Field);
    }
    return out.Close();
}

bool NeedDataScript(std::string& error) {
    if (DataScript::Instance) return true;
    error = "there is no save keeper (DataScript)";
    return false;
}

// Far above any count a player reaches, and still an int32.
constexpr std::int32_t kLargestRecordNumber = 1'000'000'000;

bool ReadSaved(DorvelData& record, std::string& error) {
    const auto bytes = DataScript::Instance->ReadSave();
    if (bytes.Error) return error = "the save file cannot be read: " + *bytes.Error, false;
    DorvelDataRead read = ReadDorvelData(bytes.Value);
    if (!read.Record) return error = "the save file holds no readable record: " + read.Error, false;
    record = std::move(*read.Record);
    return true;
}

// Sets one number or yes/no member in the app-wide components that own it, and saves.
bool SetRecordMember(const std::string& name, const std::string& text, std::string& error) {
    const auto* member = std::find_if(kDorvelMembers.begin(), kDorvelMembers.end(),
                                      [&](const DorvelMember& m) { return m.Name == name; });
    if (member == kDorvelMembers.end()) {
        // Echoed only when it cannot carry control characters into the message.
        const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
        return error = "the record has no member " + (plain ? "\"" + name + "\"" : std::string("of that name")), false;
    }
    DataScript& data = *DataScript::Instance;
    DorvelData record;
    // Saved first, so that the record read back is the one in memory.
    if (!data.SaveGame()) return error = "the save file could not be written", false;
    if (!ReadSaved(record, error)) return false;
    if (const auto* field = std::get_if<std::int32_t DorvelData::*>(&member->Field)) {
        std::int32_t value = 0;
        if (!NumberIn(text, std::int32_t{0}, kLargestRecordNumber, value))
            return error = name + " takes a whole number from 0 to " + std::to_string(kLargestRecordNumber), false;
        record.*(*field) = value;
    } else if (const auto* flag = std::get_if<bool DorvelData::*>(&member->Field)) {
        if (text != "true" && text != "false") return error = name + " takes true or false", false;
        record.*(*flag) = text == "true";
    } else {
        return error = name + " is not a whole number or true/false member", false;
    }
    if (data._GlobalScript) CopyFromRecord(record, *data._GlobalScript);
    if (data._Master) CopyFromRecord(record, *data._Master);
    if (data._CrateluneMasterScript) CopyFromRecord(record, *data._CrateluneMasterScript);
    if (data._AchievementMasterScript) CopyFromRecord(record, *data._AchievementMasterScript);
    if (data._LeaderboardNumberThree) CopyFromRecord(record, *data._LeaderboardNumberThree);
    if (!data.SaveGame()) return error = "the save file could not be written", false;
    return true;
}

}  // namespace

void AddRecordCommands(ScenarioRunner& runner, std::ostream& out) {
    runner.Add("save", [](const auto& w, std::string& error) {
        if (!Arity(w, 0, 0, error) || !NeedDataScript(error)) return false;
        if (!DataScript::Instance->SaveGame()) return error = "the save file could not be written", false;
        return true;
    });
    runner.Add("reload", [](const auto& w, std::string& error) {
        if (!Arity(w, 0, 0, error) || !NeedDataScript(error)) return false;
        if (!DataScript::Instance->LoadGame()) return error = "the save file holds no readable record", false;
        return true;
    });
    runner.Add("record", [&out](const auto& w, std::string& error) {
        if (w.size() > 1) {
            if (w[1] != "set" || w.size() != 4) return error = "\"record\" takes nothing, or set NAME VALUE", false;
            return NeedDataScript(error) && SetRecordMember(w[2], w[3], error);
        }
        if (!NeedDataScript(error)) return false;
        DorvelData record;
        if (!ReadSaved(record, error)) return false;
        out << RecordJson(record) << '\n';
        return true;
    });
}
