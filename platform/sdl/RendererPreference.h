#pragma once
#include <optional>
#include <string_view>

namespace eng {

// Which of SDL's renderers draws the window: "gpu" (OpenGL, with vsync where there is one),
// "software" (SDL's own, drawing with the CPU into the window's shared image), or "auto".
enum class RendererPreference { Auto, Gpu, Software };

inline std::optional<RendererPreference> ParseRendererPreference(std::string_view name) {
    if (name == "auto") return RendererPreference::Auto;
    if (name == "gpu") return RendererPreference::Gpu;
    if (name == "software") return RendererPreference::Software;
    return std::nullopt;
}

}  // namespace eng
