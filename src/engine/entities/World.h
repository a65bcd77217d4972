#pragma once

#include <memory>
#include <vector>

#include "engine/core/Jobs.h"
#include "engine/entities/ComponentPool.h"
#include "engine/entities/Entity.h"

namespace engine {

/// Component of an entity that belongs to another; given by `World::Attach`.
struct Parent {
    Entity entity;
};

/// Component of an entity that has children; kept by the world.
struct Children {
    std::vector<Entity> entities;
};

/// Entities and their components, which are plain values of any type.
///
/// A query must not add or remove components or destroy entities: it records that in a `CommandBuffer`.
class World {
public:
    /// An entity without components, which therefore no query meets yet.
    [[nodiscard]] Entity Create();
    /// With its children. Does nothing when it is gone already.
    void Destroy(Entity entity);
    [[nodiscard]] bool IsAlive(Entity entity) const;
    [[nodiscard]] std::size_t EntityCount() const { return generations_.size() - freeIndexes_.size(); }

    /// Makes an entity that has no parent the last child of another.
    void Attach(Entity child, Entity parent);

    /// Adds the component or replaces its value. Does nothing when the entity is gone.
    template <class T>
    void Set(Entity entity, T component) {
        if (IsAlive(entity)) Pool<T>().Set(entity, std::move(component));
    }

    template <class T>
    void Remove(Entity entity) {
        Pool<T>().Remove(entity);
    }

    /// Null when the entity lacks it or is gone. Valid until a component of that type is added or removed.
    template <class T>
    [[nodiscard]] T* Find(Entity entity) {
        return Pool<T>().Find(entity);
    }

    /// For many look-ups in a row, and for look-ups inside `ParallelEach`, where the world itself is out of bounds.
    template <class T>
    [[nodiscard]] ComponentPool<T>& Pool() {
        for (const PoolEntry& entry : pools_) {
            if (entry.type == &kTypeTag<T>) return static_cast<ComponentPool<T>&>(*entry.pool);
        }
        pools_.push_back({&kTypeTag<T>, std::make_unique<ComponentPool<T>>()});
        return static_cast<ComponentPool<T>&>(*pools_.back().pool);
    }

    /// Calls `visit(entity, first, others...)` for every entity that has all these components. It walks the pool of
    /// `First`, so name the rarest first. The order depends on nothing but the changes made so far.
    template <class First, class... Others>
    void Each(auto&& visit) {
        Visit(visit, 0, Pool<First>().Size(), Pool<First>(), Pool<Others>()...);
    }

    /// Like `Each`, in chunks on all cores, and finished on return. `visit` may write only what is its entity's own.
    template <class First, class... Others>
    void ParallelEach(const auto& visit) {
        const auto run = [&visit](ComponentPool<First>& first, ComponentPool<Others>&... others) {
            ParallelFor(first.Size(), kChunkSize,
                        [&](std::size_t begin, std::size_t end) { Visit(visit, begin, end, first, others...); });
        };
        run(Pool<First>(), Pool<Others>()...);
    }

private:
    /// Fewer entities than this are done sooner than another thread wakes.
    static constexpr std::size_t kChunkSize = 1024;

    /// Its address tells the types apart.
    template <class T>
    static constexpr char kTypeTag = 0;

    struct PoolEntry {
        const void* type;
        std::unique_ptr<AnyComponentPool> pool;
    };

    template <class First, class... Others>
    static void Visit(auto& visit, std::size_t begin, std::size_t end, ComponentPool<First>& first,
                      ComponentPool<Others>&... others) {
        for (std::size_t slot = begin; slot < end; ++slot) {
            const Entity entity = first.OwnerAt(slot);
            [&](Others*... found) {
                if ((... && (found != nullptr))) visit(entity, first.At(slot), *found...);
            }(others.Find(entity)...);
        }
    }

    std::vector<std::uint32_t> generations_;  ///< By index: of the living entity, or of the next to get the index.
    std::vector<std::uint32_t> freeIndexes_;
    std::vector<PoolEntry> pools_;
};

}  // namespace engine
