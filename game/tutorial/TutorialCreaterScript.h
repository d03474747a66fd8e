#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

struct TutorialTowerClass;
class BlockShapeScript;
class TutorialRoutineScript;

// Prepares the tower of a scripted tutorial and starts the tutorial's routine.
class TutorialCreaterScript : public eng::Component {
public:
    BlockShapeScript* _BlockShapeScript = nullptr;
    TutorialRoutineScript* _TutorialRoutineScript = nullptr;

    void Awake() override;

    // The tutorials' tower record; for any other text its shape list is empty. "Tutorial00" and
    // "Tutorial01" also start their routine.
    std::shared_ptr<TutorialTowerClass> GetTutorialClass(const std::string& TutorialString);

    // The brick pattern every tutorial works down through, row 0 first.
    static std::shared_ptr<TutorialTowerClass> TutorialPattern();
};
