#pragma once

#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Instance.h"
#include "engine/core/TypeName.h"

namespace frame {

/// Base of a plain class `T` of which there is one, made on first use. Main thread only.
template <class T>
class Singleton : public engine::Trackable {
public:
    [[nodiscard]] static T& Inst() {
        if constexpr (std::is_default_constructible_v<T>) {
            return engine::Instance<T>();
        } else {
            throw engine::Error("Public Constructor No Found in " + engine::ShortTypeName(typeid(T)));
        }
    }
};

}  // namespace frame
