#pragma once

#include "engine/core/type_name.h"
#include "engine/prelude.h"

namespace Vorla::Module::Core {

/// Base of a manager that a scene has one of. A second one removes itself.
/// A manager that overrides `Awake` or `OnDestroy` calls the base's first.
template <class T>
class Singleton : public Component {
public:
    /// Null when the scene has none.
    static T* Instance() { return static_cast<T*>(_instance.Get()); }
    static bool Exist() { return _instance; }

    int ExecutionOrder() const override { return -100; }

protected:
    void Awake() override {
        if (Exist()) {
            Destroy();
        } else {
            _instance = this;
        }
    }

    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Ref<Component> _instance;
};

/// Base of a manager that is made on first use and lives through all scenes.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    static T* Instance() {
        if (!Singleton<T>::Exist()) {
            const WakeAtOnceScope scope;
            Node::Create(TypeName(typeid(T)))->Add<T>();
        }
        return Singleton<T>::Instance();
    }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        this->GetNode()->KeepAcrossScenes();
    }
};

}  // namespace Vorla::Module::Core
