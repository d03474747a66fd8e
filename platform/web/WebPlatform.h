#pragma once
#include "platform/sdl/SdlPlatform.h"

namespace eng {

// The SDL platform inside a browser page. SDL's browser driver draws, plays and reads touches
// and keys; the page (page/page.js) adds what it lacks: the phone's keyboard through a hidden
// input field, the back button through the page's history, and sound unlocked by the first touch.
class WebPlatform : public SdlPlatform {
public:
    using SdlPlatform::SdlPlatform;

    bool PumpEvents(InputFrame& frame) override;
    void SetTextInput(bool on) override;
};

}  // namespace eng
