#pragma once
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "game/setup/GameSettingsClass.h"

// App-wide state: the mode of the next game, the settings toggles and the cosmetic modes.
class Master : public eng::Singleton<Master> {
public:
    std::shared_ptr<GameSettingsClass> _GameSettingsClass;
    std::string ModeSetForGame;
    bool MusicToggle = true;
    bool SFXToggle = true;
    bool SingleBoxRotationSquare = true;
    std::string MenuString;
    bool GlobduleMode = false;
    bool BlobduleMode = false;
    bool SpaceTickCrossMode = false;

    void Update() override;

    // Loads the scene at the end of this frame, without a screen transition.
    void ChangeScene(const std::string& SceneName);
    // Breaks at spaces so that the first line holds at most LineLength characters and each later
    // line at most LineLength - 1. Only spaces are break points.
    static std::string FixStringLineLength(std::string StringToFix, int LineLength);

    void SetGameSettingsClass(std::shared_ptr<GameSettingsClass> record) { _GameSettingsClass = std::move(record); }
    std::shared_ptr<GameSettingsClass> GetGameSettingsClass() const { return _GameSettingsClass; }
};
