#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Something that a world has one of, and that is not on stage: the clock, the preferences, the HTTP client.
class Service : public Tracked {
public:
    /// Before any component's `Update`, in the order in which the services came to be.
    virtual void BeginFrame() {}
    /// After the frame's destructions.
    virtual void EndFrame() {}
};

/// The services of the running world. Only one set exists at a time.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool Exist() { return _current; }
    static Services& Current();

    void BeginFrame();
    void EndFrame();

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
    }

    template <class T>
    T& Add(std::unique_ptr<T> service) {
        return static_cast<T&>(Add(SlotOf<T>(), std::move(service)));
    }

    [[noreturn]] static void NotProvided(const std::type_info& type);

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = _slotCount++;
        return slot;
    }

    Service& Add(std::size_t slot, std::unique_ptr<Service> service);

    static inline Services* _current = nullptr;
    static inline std::size_t _slotCount = 0;
    std::vector<std::unique_ptr<Service>> _inOrder;
    std::vector<Service*> _bySlot;
};

/// Gives the world its `T` before anything uses it: for a service with arguments, or a subclass of one.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    return static_cast<Implementation&>(
        Services::Current().Add<T>(std::make_unique<Implementation>(std::forward<Args>(args)...)));
}

/// The world's `T`, or null when it has none yet.
template <class T>
T* FindService() {
    return Services::Exist() ? Services::Current().Find<T>() : nullptr;
}

/// The world's `T`, made on first use.
template <class T>
T& Use() {
    if (T* service = Services::Current().Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>();
    } else {
        Services::NotProvided(typeid(T));
    }
}

}  // namespace Engine
