#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace frame {

/// The type as which a `T` travels on the bus: itself without const and reference, and any text as `std::string`.
template <class T>
using NoticeType = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::decay_t<T>>;

/// One argument of a notice on its way to the handlers, with the type that the sender declared.
class NoticeArgument {
    template <class T>
    static constexpr bool kIsShared = requires(T pointer) {
        typename T::weak_type;
    };

public:
    /// The value must outlive the delivery.
    template <class T>
    explicit NoticeArgument(const T& value) : type_(&typeid(T)), value_(&value) {
        if constexpr (std::is_pointer_v<T> || kIsShared<T> || std::ranges::range<T>) {
            toAny_ = [](const void* sent) { return std::any(*static_cast<const T*>(sent)); };
        }
        if constexpr (std::is_pointer_v<T>) {
            throwPointer_ = [](const void* sent) { throw T(*static_cast<const T*>(sent)); };
        } else if constexpr (kIsShared<T>) {
            throwPointer_ = [](const void* sent) { throw static_cast<const T*>(sent)->get(); };
            owner_ = value;
        }
    }

    /// The value for a handler's parameter of type `T`; nothing when that does not accept it. Types must be the same,
    /// except that a pointer to a base class accepts one to a derived class, and `std::any` any pointer, text or list.
    template <class T>
    [[nodiscard]] std::optional<T> As() const {
        if (*type_ == typeid(T)) return std::optional<T>(std::in_place, *static_cast<const T*>(value_));
        if constexpr (std::is_same_v<T, std::any>) {
            if (toAny_ != nullptr) return toAny_(value_);
        } else if constexpr (std::is_pointer_v<T>) {
            return AsBase<T>();
        } else if constexpr (kIsShared<T>) {
            if (const auto base = AsBase<typename T::element_type*>()) return T(owner_, *base);
        }
        return std::nullopt;
    }

private:
    /// A catch clause is the only way in which C++ converts a pointer whose type has been erased.
    template <class Pointer>
    [[nodiscard]] std::optional<Pointer> AsBase() const {
        try {
            if (throwPointer_ != nullptr) throwPointer_(value_);
        } catch (Pointer base) {
            return base;
        } catch (...) {
            // An unrelated class.
        }
        return std::nullopt;
    }

    const std::type_info* type_;
    const void* value_;
    std::any (*toAny_)(const void*) = nullptr;
    void (*throwPointer_)(const void*) = nullptr;
    std::shared_ptr<const void> owner_;
};

}  // namespace frame
