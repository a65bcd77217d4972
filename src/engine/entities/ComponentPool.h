#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/entities/Entity.h"

namespace engine {

/// What a world needs of a pool without knowing its type.
class AnyComponentPool {
public:
    virtual ~AnyComponentPool() = default;
    virtual void Remove(Entity entity) = 0;
};

/// All components of one type, packed without gaps. Adding and removing take constant time and may move the others.
template <class T>
class ComponentPool final : public AnyComponentPool {
public:
    [[nodiscard]] std::size_t Size() const { return components_.size(); }
    [[nodiscard]] Entity OwnerAt(std::size_t slot) const { return owners_[slot]; }
    [[nodiscard]] T& At(std::size_t slot) { return components_[slot]; }

    [[nodiscard]] T* Find(Entity entity) {
        if (entity.index >= slots_.size()) return nullptr;
        const std::uint32_t slot = slots_[entity.index];
        return slot != kNoSlot && owners_[slot] == entity ? &components_[slot] : nullptr;
    }

    void Set(Entity entity, T component) {
        if (T* present = Find(entity)) {
            *present = std::move(component);
            return;
        }
        if (entity.index >= slots_.size()) slots_.resize(entity.index + 1, kNoSlot);
        slots_[entity.index] = static_cast<std::uint32_t>(components_.size());
        owners_.push_back(entity);
        components_.push_back(std::move(component));
    }

    void Remove(Entity entity) override {
        if (Find(entity) == nullptr) return;
        const std::uint32_t slot = slots_[entity.index];
        std::swap(components_[slot], components_.back());
        owners_[slot] = owners_.back();
        slots_[owners_[slot].index] = slot;
        slots_[entity.index] = kNoSlot;
        components_.pop_back();
        owners_.pop_back();
    }

private:
    static constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

    std::vector<std::uint32_t> slots_;  ///< By entity index.
    std::vector<Entity> owners_;        ///< By slot.
    std::vector<T> components_;         ///< By slot.
};

}  // namespace engine
