#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace Engine {

/// A function that is called later, and only while its owner lives. Make one with `Bind(...)` inside a
/// component or service, or from a lambda that captures nothing. Calling an empty one does nothing.
/// The function may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(Bound<Function> bound)
        : _owner(bound.owner), _hasOwner(true), _function(Wrap(std::move(bound.function))) {}

    template <class Function>
    requires std::is_empty_v<Function> &&
        (std::invocable<Function&, Args...> || std::invocable<Function&>)Callback(Function function)
        : _function(Wrap(function)) {}

    /// For a function whose captures are all safe to outlive: values, `Ref`s and other callbacks.
    template <class Function>
    static Callback SelfContained(Function function) {
        Callback callback;
        callback._function = Wrap(std::move(function));
        return callback;
    }

    explicit operator bool() const { return _function && (!_hasOwner || _owner); }
    const Tracked* Owner() const { return _owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;  // The call may overwrite or destroy this callback.
        (*running)(std::forward<Args>(args)...);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<Stored> Wrap(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            return std::make_shared<Stored>(std::move(function));
        } else {
            return std::make_shared<Stored>(
                [function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Ref<const Tracked> _owner;
    bool _hasOwner = false;
    std::shared_ptr<Stored> _function;
};

using Action = Callback<>;

}  // namespace Engine
