#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Tracked;

namespace Detail {

/// Each tracked object holds a slot, whose generation moves on when the object goes.
inline std::vector<std::uint32_t> generations{1};

struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Alive() const { return generations[slot] == generation; }
};

[[noreturn]] void DeadReference();

template <class T>
T* OwnerOfMethod(auto T::*);

}  // namespace Detail

/// A function with its owner, as `Bind` returns it. Converts to any `Callback` that it fits.
template <class Function>
struct Bound {
    const Tracked* owner;
    Function function;
};

/// Base of everything that a `Ref` can point to and that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Makes a callback of a lambda or of a method. It is skipped once this object is gone.
    template <class Function>
    auto Bind(Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto* self = static_cast<decltype(Detail::OwnerOfMethod(function))>(this);
            return Bind([self, function](auto&&... args) -> decltype(void((self->*function)(args...))) {
                (self->*function)(args...);
            });
        } else {
            return Bound<Function>{this, std::move(function)};
        }
    }

private:
    template <class T>
    friend class Ref;

    Detail::Lifetime _lifetime;
};

/// A pointer that turns null when its object is destroyed. Use it for every reference that is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _lifetime = static_cast<const Tracked*>(object)->_lifetime;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.Alive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.Alive()) Detail::DeadReference();
        return _object;
    }

private:
    T* _object = nullptr;
    Detail::Lifetime _lifetime;
};

}  // namespace Engine
