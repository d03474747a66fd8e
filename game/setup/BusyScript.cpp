#include "game/setup/BusyScript.h"

#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/board/BoxDropScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/AssetNames.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"

void BusyScript::Awake() {
    eng::Object* o = GetObject();
    _BoxEvolutionScript = o->GetComponent<BoxEvolutionScript>();
    _BoxCheckerScript = o->GetComponent<BoxCheckerScript>();
    _BoxDropScript = o->GetComponent<BoxDropScript>();
    _SkillScalerScript = o->GetComponent<SkillScalerScript>();
    _PlayableShapeTriplerScript = o->GetComponent<PlayableShapeTriplerScript>();
    _GameTowerScript = o->GetComponent<GameTowerScript>();
    _ChancellorOfTheBoxCheckerScript = o->GetComponent<ChancellorOfTheBoxCheckerScript>();
    _ValidPlacementScript = o->GetComponent<ValidPlacementScript>();
}

unsigned BusyScript::ReadRaisedFlags() const {
    const bool sources[] = {_BoxEvolutionScript->Busy,
                            _BoxCheckerScript->Busy,
                            _BoxDropScript->Busy,
                            !_SkillScalerScript->GameInMotion,
                            _PlayableShapeTriplerScript->Busy,
                            _ChancellorOfTheBoxCheckerScript->Busy,
                            _GameTowerScript->Busy,
                            _ValidPlacementScript->DroppingBoxes};
    unsigned raised = 0;
    for (unsigned i = 0; i < std::size(sources); ++i)
        if (sources[i]) raised |= 1u << i;
    return raised;
}

void BusyScript::SetBUSY() { BUSY = ReadRaisedFlags() != 0; }

void BusyScript::Update() {
    if (Fixing) return;
    const unsigned raised = ReadRaisedFlags();
    BUSY = raised != 0;
    if (!BUSY || raised != RaisedFlags) WaitTime = 0;
    RaisedFlags = raised;
    if (!BUSY) return;
    WaitTime += eng::Time::DeltaTime();
    if (WaitTime > kStuckSeconds && _SkillScalerScript->GameInMotion) StartRoutine(FixingBusyScriptRoutine());
}

// For whoever reads the debug log: which flags had stayed up.
void BusyScript::LogRaisedFlags() const {
    std::string raised;
    const auto add = [&raised](bool flag, const char* name) {
        if (!flag) return;
        if (!raised.empty()) raised += ", ";
        raised += name;
    };
    add(_BoxEvolutionScript->Busy, "BoxEvolutionScript.Busy");
    add(_BoxCheckerScript->Busy, "BoxCheckerScript.Busy");
    add(_BoxDropScript->Busy, "BoxDropScript.Busy");
    add(_PlayableShapeTriplerScript->Busy, "PlayableShapeTriplerScript.Busy");
    add(_ChancellorOfTheBoxCheckerScript->Busy, "ChancellorOfTheBoxCheckerScript.Busy");
    add(_GameTowerScript->Busy, "GameTowerScript.Busy");
    add(_ValidPlacementScript->DroppingBoxes, "ValidPlacementScript.DroppingBoxes");
    eng::Log::Debug("Board busy for over 5 s; repairing: " + raised);
}

bool BusyScript::ClearAndCheck(bool& flag) {
    flag = false;
    SetBUSY();
    return !BUSY;
}

eng::Routine BusyScript::FixingBusyScriptRoutine() {
    Fixing = true;
    ++RepairsStarted;
    LogRaisedFlags();
    eng::Ref<eng::Object> banner = eng::Templates::Create(AssetNames::Templates::FixBannerGO);
    co_await eng::WaitSeconds(kRepairPause);
    // In this order, stopping as soon as the board is free; the placement drop flag goes last
    // whatever the outcome. GameInMotion is never touched.
    bool* const flags[] = {&_BoxEvolutionScript->Busy,
                           &_BoxCheckerScript->Busy,
                           &_BoxDropScript->Busy,
                           &_PlayableShapeTriplerScript->Busy,
                           &_ChancellorOfTheBoxCheckerScript->Busy,
                           &_GameTowerScript->Busy};
    bool free = false;
    for (bool* flag : flags) {
        if ((free = ClearAndCheck(*flag))) break;
        co_await eng::WaitSeconds(kRepairPause);
    }
    if (!free) ClearAndCheck(_ValidPlacementScript->DroppingBoxes);
    Fixing = false;
    eng::Destroy(banner);
}
