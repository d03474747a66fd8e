#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace eng {

// Stops the program: a scene service was asked for and the scene has none. `signature` is the
// asking function's, which names the service.
[[noreturn]] void AbortMissingSceneService(std::string_view signature);

// A per-scene service: one component that the scene's builder adds and the rest of the scene
// reaches through Instance(). The latest to wake is the current one; it stops being current when
// it goes, even while an older one is still there (a scene is built with one).
template <class T>
class SceneService : public Component {
public:
    // The current one. Asking while there is none is a fault of the scene, so it stops the
    // program in every build rather than reading a null pointer.
    static T& Instance() {
        T* current = Find();
        if (!current) AbortMissingSceneService(__PRETTY_FUNCTION__);
        return *current;
    }
    // For the few callers that also run where the scene has none.
    static T* Find() { return current_.get(); }
    static bool Exists() { return Find() != nullptr; }

    void Awake() final {
        current_ = static_cast<T*>(this);
        ServiceAwake();
    }
    void OnDestroy() final {
        if (current_.get() == static_cast<T*>(this)) current_.Reset();
        ServiceDestroy();
    }

protected:
    // The service's own Awake and OnDestroy.
    virtual void ServiceAwake() {}
    virtual void ServiceDestroy() {}

private:
    // Weak, so that a world torn down without its hooks leaves nothing dangling.
    static inline Ref<T> current_;
};

}  // namespace eng
