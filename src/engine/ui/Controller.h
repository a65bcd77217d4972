#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Listener.h"

namespace engine::ui {

class Component;

/// The names of a controller's pages. Every copy of an item holds the one list that its XML gives.
using PageNames = std::shared_ptr<const std::vector<std::string>>;

/// What an attribute such as `c_State.color="ink|lacquer|jade"` gives for each page; later pages repeat the last. Every
/// copy of an item follows the one that its XML gives, which outlives them.
struct PageValues {
    std::string_view attribute;
    std::vector<std::string_view> values;

    [[nodiscard]] std::string_view On(int page) const {
        return values[std::min(static_cast<std::size_t>(page), values.size() - 1)];
    }
};

/// A switch of a component between pages, which children follow in visibility or any other attribute.
class Controller : public Trackable {
public:
    /// After every real change of the page, by the player or by code. The sender is the component.
    Listener onChanged;

    Controller(Component& owner, std::string name, PageNames pageNames);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(pageNames_->size()); }
    [[nodiscard]] int Page() const { return page_; }
    /// Throws `Error` when there is no such page.
    void SetPage(int page);
    /// The page with this name or number; throws `Error` when there is none.
    [[nodiscard]] int PageOf(std::string_view name) const;

    /// Calls `follow` with the page now and at every change, before `onChanged`, for as long as `follower` lives.
    void Drive(Object& follower, std::function<void(int)> follow);
    /// Sets the attribute of `follower` to its value for the page now and at every change, for as long as it lives.
    /// `values` must outlive the controller.
    void Drive(Object& follower, const PageValues& values);
    /// Shows `follower` on these pages alone, from now on. A change that leaves it shown or hidden does not touch it.
    void DriveDisplay(Object& follower, const std::vector<int>& pages);
    /// Makes room for this many followers in all.
    void ReserveFollowers(std::size_t count) { followers_.reserve(count); }
    [[nodiscard]] std::size_t FollowerCount() const { return followers_.size(); }

private:
    enum class Kind : std::uint8_t { Display, Attribute, Code };

    static constexpr std::uint32_t kNoRare = std::numeric_limits<std::uint32_t>::max();

    /// Held side by side for a switch to walk: what few followers need lies apart, in `rare_`.
    struct Follower {
        Handle<Object> object;
        const PageValues* values = nullptr;  ///< Of one that follows in an attribute.
        std::uint64_t shownOn = 0;           ///< Of one that is shown on some pages: a bit for each of the first 64.
        /// Its entry in `rare_`, counted from 0: in `follows` for one that code drives, in `shownBeyond` for one that
        /// is also shown on pages from 64 on. `kNoRare` for none.
        std::uint32_t rare = kNoRare;
        Kind kind = Kind::Display;
        bool hides = false;
    };
    /// What few followers need, made when the first asks.
    struct Rare {
        std::vector<std::function<void(int)>> follows;  ///< What code does at each page.
        std::vector<std::vector<int>> shownBeyond;      ///< Pages from 64 on that a follower is shown on.
    };

    /// Hides or shows the follower of `DriveDisplay` as the page wants it.
    void Display(Follower& follower, int page) const;
    Rare& GetRare();

    Component* owner_;
    std::string name_;
    PageNames pageNames_;
    std::vector<Follower> followers_;
    std::unique_ptr<Rare> rare_;
    int page_ = 0;
};

}  // namespace engine::ui
