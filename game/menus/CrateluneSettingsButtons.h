#pragma once
#include "game/menus/CrateluneButtonScript.h"

// A settings switch: its pictures show the setting's value; a press flips it and saves at once.
class CrateluneSettingsToggleScript : public CrateluneButtonScript {
public:
    void SetSprites() override;
    void Activate() override;

protected:
    // The setting itself, or null when the app-wide settings are not there.
    virtual bool* Setting() const = 0;
    virtual const char* OnSprites() const = 0;
    virtual const char* OffSprites() const = 0;
    // What the new value changes at once.
    virtual void AfterFlip(bool /*on*/) {}
};

// Music on restarts the main menu's music; off fades it out at once.
class CrateluneSettingsMusicButtonScript : public CrateluneSettingsToggleScript {
protected:
    bool* Setting() const override;
    const char* OnSprites() const override;
    const char* OffSprites() const override;
    void AfterFlip(bool on) override;
};

class CrateluneSettingsSFXButtonScript : public CrateluneSettingsToggleScript {
protected:
    bool* Setting() const override;
    const char* OnSprites() const override;
    const char* OffSprites() const override;
};

// On: one clockwise rotation area under each slot; off: two, one for each way.
class CrateluneSettingsRotationButtonScript : public CrateluneSettingsToggleScript {
protected:
    bool* Setting() const override;
    const char* OnSprites() const override;
    const char* OffSprites() const override;
};
