#pragma once

#include <any>
#include "frame/panels/Panel.h"

namespace screens {

/// A pop-up that is heard opening and closing.
class PopupPanel : public frame::Panel {
public:
    void Startup() override;
    void Reset() override;
};

/// The argument of an opening; an empty `T` when it is of another type.
template <class T>
[[nodiscard]] T ArgumentAs(const std::any& args) {
    const T* value = std::any_cast<T>(&args);
    return value != nullptr ? *value : T{};
}

}  // namespace screens
