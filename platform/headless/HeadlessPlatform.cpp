#include "platform/headless/HeadlessPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"

namespace eng {

void HeadlessPlatform::PointerToWorld(Vec3 world) { PointerToScreen(Camera::WorldToScreen(world, screen_)); }

void HeadlessPlatform::Press() {
    next_.pointerPressed = true;
    next_.pointerHeld = true;
}

void HeadlessPlatform::Release() {
    next_.pointerReleased = true;
    next_.pointerHeld = false;
}

bool HeadlessPlatform::PumpEvents(InputFrame& frame) {
    frame = next_;
    // Position, the held button and being in the background carry over; presses, keys and text are one frame's news.
    next_.pointerPressed = next_.pointerReleased = false;
    next_.keysDown = {};
    next_.typedText.clear();
    return !closed_;
}

void HeadlessPlatform::Present(const DrawList& list, const View&) {
    lastItemCount_ = list.items.size();
    lastMaskCount_ = lastMaskedCount_ = 0;
    for (const DrawItem& item : list.items) {
        if (item.masking == DrawItem::Masking::Mask) ++lastMaskCount_;
        if (item.masking == DrawItem::Masking::VisibleInsideMask) ++lastMaskedCount_;
    }
    ++presented_;
}

void HeadlessPlatform::AfterFrame(Mixer& mixer, float seconds) { mixer.Advance(seconds); }

}  // namespace eng
