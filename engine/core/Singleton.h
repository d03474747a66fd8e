#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

// An app-wide component: the first one stays for the whole run (its object survives scene
// changes); a second copy, as when a scene that carries one is loaded again, removes its object.
template <class T>
class Singleton : public Component {
public:
    static inline T* Instance = nullptr;

    void Awake() final {
        if (Instance && Instance != this) {
            Destroy(GetObject());
            return;
        }
        Instance = static_cast<T*>(this);
        GetWorld().DontDestroyOnLoad(GetObject());
        Created();
    }
    void OnDestroy() final {
        if (Instance == this) Instance = nullptr;
    }

protected:
    // The created hook of the copy that stays.
    virtual void Created() {}
};

}  // namespace eng
