#include "game/menus/CrateluneSettingsButtons.h"

#include "game/common/AssetNames.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/setup/Master.h"

void CrateluneSettingsToggleScript::SetSprites() {
    const bool* setting = Setting();
    LoadSprites(!setting || *setting ? OnSprites() : OffSprites());
}

void CrateluneSettingsToggleScript::Activate() {
    if (bool* setting = Setting()) {
        *setting = !*setting;
        AfterFlip(*setting);
        SetSprites();
        if (DataScript::Instance) DataScript::Instance->SaveGame();
    }
    ReleaseInputLock();
}

bool* CrateluneSettingsMusicButtonScript::Setting() const {
    return Master::Instance ? &Master::Instance->MusicToggle : nullptr;
}
const char* CrateluneSettingsMusicButtonScript::OnSprites() const { return AssetNames::SpriteSets::MenuMusicOnSprites; }
const char* CrateluneSettingsMusicButtonScript::OffSprites() const {
    return AssetNames::SpriteSets::MenuMusicOffSprites;
}

void CrateluneSettingsMusicButtonScript::AfterFlip(bool on) {
    MusicMaster* music = MusicMaster::Find();
    if (!music) return;
    if (on)
        music->GetMainMenuMusic();
    else
        music->FadeOutMusic();
}

bool* CrateluneSettingsSFXButtonScript::Setting() const {
    return Master::Instance ? &Master::Instance->SFXToggle : nullptr;
}
const char* CrateluneSettingsSFXButtonScript::OnSprites() const { return AssetNames::SpriteSets::MenuSFXOnSprites; }
const char* CrateluneSettingsSFXButtonScript::OffSprites() const { return AssetNames::SpriteSets::MenuSFXOffSprites; }

bool* CrateluneSettingsRotationButtonScript::Setting() const {
    return Master::Instance ? &Master::Instance->SingleBoxRotationSquare : nullptr;
}
const char* CrateluneSettingsRotationButtonScript::OnSprites() const {
    return AssetNames::SpriteSets::MenuRotationOnSprites;
}
const char* CrateluneSettingsRotationButtonScript::OffSprites() const {
    return AssetNames::SpriteSets::MenuRotationOffSprites;
}
