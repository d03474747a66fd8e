#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class ShapeValueIntClass;

// One box on the belt, carrying the shape record that a slot will turn into a playable shape.
class ConveyorBoxScript : public eng::Component {
public:
    static constexpr float kBounceSeconds = 0.5f;
    static constexpr float kBounceAmplification = 1.25f;
    static constexpr float kFadeSeconds = 0.25f;

    eng::SpriteRenderer* ConveyorBoxSR = nullptr;
    eng::Object* ConveyorBoxTrans = nullptr;
    std::shared_ptr<ShapeValueIntClass> _ShapeValueIntClass;
    std::string BoxSmashPE;
    bool PEAttached = false;
    bool Busy = false;

    void Awake() override;

    void SummonBox(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass, const std::string& boxSmashPE,
                   const std::string& pego);
    ConveyorBoxScript* BreakOpenBox();
    const std::shared_ptr<ShapeValueIntClass>& GetShapeValueClassInt() const { return _ShapeValueIntClass; }
    eng::Object* GetTransform() const { return ConveyorBoxTrans; }
    eng::Object* GetTrans() const { return ConveyorBoxTrans; }

private:
    eng::Routine SummonBoxRoutine();
    eng::Routine BreakOpenBoxRoutine();
};
