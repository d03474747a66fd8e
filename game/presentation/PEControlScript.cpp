#include "game/presentation/PEControlScript.h"

void PEControlScript::Awake() {
    PETrans = GetObject();
    PE = PETrans->GetComponentInChildren<eng::ParticleEmitter>();
}

void PEControlScript::FizzleOut() {
    PETrans->SetParent(nullptr);
    if (PE) PE->Stop();
}
