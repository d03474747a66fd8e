#include <ostream>
#include <variant>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Json.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataMembers.h"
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
        if (!Arity(w, 0, 0, error) || !NeedDataScript(error)) return false;
        const auto bytes = DataScript::Instance->ReadSave();
        if (bytes.Error) return error = "the save file cannot be read: " + *bytes.Error, false;
        const DorvelDataRead read = ReadDorvelData(bytes.Value);
        if (!read.Record) return error = "the save file holds no readable record: " + read.Error, false;
        out << RecordJson(*read.Record) << '\n';
        return true;
    });
}
