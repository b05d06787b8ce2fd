#pragma once
// Base of everything the engine destroys, and the non-owning reference that notices the destruction.
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    // False from the moment the engine starts tearing the object down (end of the frame of a Destroy call).
    // Read from the object itself: the engine asks it of every component when anything is destroyed.
    bool alive() const { return alive_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

protected:
    void markDead() {
        token_->alive = false;
        alive_ = false;
    }

private:
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool alive_ = true;
    friend class Engine;
};

// A reference that does not own its object and reads as empty once the object is destroyed,
// the way the game treats a destroyed scene object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = p->token();
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const {
        auto t = token_.lock();
        return (t && t->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
