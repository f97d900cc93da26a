#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf(const T& object) {
    return TypeName(typeid(object));
}

}  // namespace Engine
