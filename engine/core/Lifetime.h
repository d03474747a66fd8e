#pragma once
#include <cstdint>
#include <new>

#include "engine/core/BlockPool.h"

namespace eng {

// Whether one object or component is still there, kept while anyone watches it. Objects,
// components and their watchers live on the main thread, so the count of holders is a plain
// number: no locked instruction at every reference made, copied or dropped.
class LifeWatch {
public:
    LifeWatch() = default;
    LifeWatch(const LifeWatch& o) : token_(o.token_) { Hold(); }
    LifeWatch(LifeWatch&& o) noexcept : token_(o.token_) { o.token_ = nullptr; }
    LifeWatch& operator=(const LifeWatch& o) {
        if (token_ != o.token_) {
            Drop();
            token_ = o.token_;
            Hold();
        }
        return *this;
    }
    LifeWatch& operator=(LifeWatch&& o) noexcept {
        if (this != &o) {
            Drop();
            token_ = o.token_;
            o.token_ = nullptr;
        }
        return *this;
    }
    ~LifeWatch() { Drop(); }

    // True once the watched thing is gone, or when nothing is watched.
    bool Expired() const { return !token_ || !token_->alive; }

private:
    friend class Lifetime;
    struct Token {
        std::uint32_t holders;  // the thing itself while alive, and every watch
        bool alive;
    };
    static Token* MakeToken() { return new (PoolAllocate(sizeof(Token))) Token{1, true}; }
    static void Release(Token* t) noexcept {
        if (--t->holders == 0) PoolFree(t, sizeof *t);
    }
    explicit LifeWatch(Token* t) : token_(t) { Hold(); }
    void Hold() {
        if (token_) ++token_->holders;
    }
    void Drop() noexcept {
        if (token_) Release(token_);
        token_ = nullptr;
    }
    Token* token_ = nullptr;
};

// Anything a Ref<T> can watch: its token says it is gone once it is really removed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { EndLifetime(); }
    LifeWatch Token() const { return LifeWatch(token_); }
    bool Alive() const { return token_ != nullptr; }

private:
    friend class World;
    void EndLifetime() noexcept {
        if (!token_) return;
        token_->alive = false;
        LifeWatch::Release(token_);  // its own hold, taken when it was made
        token_ = nullptr;
    }
    // From the block pool: every object and component has one.
    LifeWatch::Token* token_ = LifeWatch::MakeToken();
};

// A weak reference to an object or component: reads as null once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->Token() : LifeWatch{}) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return token_.Expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    LifeWatch token_;
};

}  // namespace eng
