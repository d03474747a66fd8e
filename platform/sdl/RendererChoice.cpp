/*
 * Settles whether to draw in software: LearnDisplay gathers facts about the window's display, and
 * DrawsInSoftware weighs them only when the preference is Auto.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL_syswm.h>

#include <array>
#include <cstdlib>
#include <string>

namespace eng {

bool DrawsInSoftware(RendererPreference preference, const DisplayFacts& display) {
    switch (preference) {
        case RendererPreference::Gpu:
            return false;
        case RendererPreference::Software:
            return true;
        case RendererPreference::Auto:
            break;
    }
    // Away from X11, Auto never picks software, even when software GL is forced.
    return display.x11 && (!display.directRendering || display.softwareGlForced);
}

namespace {

// As Mesa reads it.
bool SoftwareGlForced() {
    const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (!value) return false;
    const std::string v = value;
    return v == "1" || v == "true" || v == "y" || v == "yes";
}

}  // namespace

DisplayFacts LearnDisplay([[maybe_unused]] SDL_Window* window) {
    DisplayFacts facts;
    facts.softwareGlForced = SoftwareGlForced();
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to know the struct's layout, so it is set before the call.
    SDL_VERSION(&info.version);
    // The early return leaves x11 false but keeps softwareGlForced as read above.
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return facts;
    facts.x11 = true;
    for (const char* extension : std::array{"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        // One of the three extensions on the X server is enough.
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) facts.directRendering = true;
    }
#endif
    return facts;
}

}  // namespace eng
