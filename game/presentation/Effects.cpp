#include "game/presentation/Effects.h"

#include "engine/Engine.h"
#include "engine/core/Templates.h"

eng::Object* CreateEffect(std::string_view templateName, eng::Vec3 position) {
    if (eng::Engine::Get().Simulating()) return nullptr;
    return eng::Templates::Create(templateName, position, nullptr);
}
