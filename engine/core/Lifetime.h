#pragma once
#include <memory>

#include "engine/core/BlockPool.h"

namespace eng {

// Anything a Ref<T> can watch: the token dies when the thing is really removed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<const void> Token() const { return token_; }
    bool Alive() const { return token_ != nullptr; }

private:
    friend class World;
    void EndLifetime() { token_.reset(); }
    // From the block pool: every object and component has one.
    std::shared_ptr<const void> token_ = std::allocate_shared<char>(PoolAllocator<char>{}, 0);
};

// A weak reference to an object or component: reads as null once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->Token() : std::weak_ptr<const void>{}) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace eng
