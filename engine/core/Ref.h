#pragma once
// Weak handles. Every engine object carries a shared life token; a Ref reads as null once the
// token says the object is gone, so a destroyed object is never dereferenced through one.
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

    // Engine internal: called when the object is torn down.
    void markDead() { life_->alive = false; }

protected:
    // Transforms share their game object's token: they live and die together.
    void shareLife(const std::shared_ptr<LifeToken>& token) { life_ = token; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.rawPointer()), token_(o.rawToken()) {}

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // For conversions and identity bookkeeping only; never dereference.
    T* rawPointer() const { return ptr_; }
    const std::shared_ptr<LifeToken>& rawToken() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
