#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Listener.h"

namespace engine::ui {

class Component;

/// A switch of a component between pages, which children follow in visibility or any other attribute.
class Controller : public Trackable {
public:
    /// After every real change of the page, by the player or by code. The sender is the component.
    Listener onChanged;

    Controller(Component& owner, std::string name, std::vector<std::string> pageNames);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(pageNames_.size()); }
    [[nodiscard]] int Page() const { return page_; }
    /// Throws `Error` when there is no such page.
    void SetPage(int page);
    /// The page with this name or number; throws `Error` when there is none.
    [[nodiscard]] int PageOf(std::string_view name) const;

    /// Calls `follow` with the page now and at every change, before `onChanged`, for as long as `follower` lives.
    void Drive(Object& follower, std::function<void(int)> follow);
    /// Shows `follower` on these pages alone, from now on. A change that leaves it shown or hidden does not touch it.
    void DriveDisplay(Object& follower, const std::vector<int>& pages);

private:
    struct Follower {
        Handle<Object> object;
        std::function<void(int)> follow;  ///< Empty for one that `DriveDisplay` added.
        std::uint64_t shownOn = 0;        ///< A bit for each of the first 64 pages that show it,
        std::vector<int> shownBeyond;     ///< and the later pages that do.
        bool hides = false;
    };

    /// Hides or shows the follower of `DriveDisplay` as the page wants it.
    static void Display(Follower& follower, int page);

    Component* owner_;
    std::string name_;
    std::vector<std::string> pageNames_;
    std::vector<Follower> followers_;
    int page_ = 0;
};

}  // namespace engine::ui
