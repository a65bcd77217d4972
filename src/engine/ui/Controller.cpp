/*
 * Holds the current page and brings followers into line with it: objects shown on some pages,
 * attributes with a value per page, and code. A follower is applied to the current page as it is
 * added, then again at each change. `onChanged` is raised after all of them.
 */
#include "engine/ui/Controller.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/ui/Component.h"

namespace engine::ui {
namespace {

constexpr int kBits = 64;

}  // namespace

Controller::Controller(Component& owner, std::string name, PageNames pageNames)
    : owner_(&owner), name_(std::move(name)), pageNames_(std::move(pageNames)) {}

void Controller::SetPage(int page) {
    if (page < 0 || page >= PageCount()) {
        throw Error("{} of {} has no page {}", name_, owner_->Describe(), page);
    }
    // Ends the round when a follower or handler sets the page that is already current.
    if (page == page_) return;
    // Stored before the followers run, and read again for each: if one of them turns the page, the
    // rest get the newer one.
    page_ = page;
    {
        // The inner block ends the batch before `onChanged`, so unless an outer batch is open,
        // handlers find the children lined up.
        const Component::LayoutBatch batch;
        // Code that follows may add followers.
        const std::size_t count = followers_.size();
        for (std::size_t index = 0; index < count; ++index) {
            Follower& follower = followers_[index];
            if (follower.kind == Kind::Display) {
                Display(follower, page_);
                continue;
            }
            Object* object = follower.object.Get();
            if (object == nullptr) continue;
            if (follower.kind == Kind::Attribute) {
                object->Set(follower.values->attribute, follower.values->On(page_));
            } else {
                // A copy, since the call may add followers and so move the vector that holds the
                // function.
                const std::function<void(int)> follow = rare_->follows[follower.rare];
                follow(page_);
            }
        }
    }
    Raise(onChanged, *owner_);
}

int Controller::PageOf(std::string_view name) const {
    for (int page = 0; page < PageCount(); ++page) {
        if (name == (*pageNames_)[static_cast<std::size_t>(page)] || name == std::to_string(page)) return page;
    }
    throw Error("{} has no page \"{}\"", name_, name);
}

Controller::Rare& Controller::GetRare() {
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

void Controller::Drive(Object& follower, std::function<void(int)> follow) {
    follow(page_);
    std::vector<std::function<void(int)>>& follows = GetRare().follows;
    followers_.push_back({.object = &follower, .rare = static_cast<std::uint32_t>(follows.size()), .kind = Kind::Code});
    follows.push_back(std::move(follow));
}

// Keeps the address of the values, which must therefore outlive this follower.
void Controller::Drive(Object& follower, const PageValues& values) {
    follower.Set(values.attribute, values.On(page_));
    followers_.push_back({.object = &follower, .values = &values, .kind = Kind::Attribute});
}

void Controller::DriveDisplay(Object& follower, const std::vector<int>& pages) {
    Follower added{.object = &follower};
    std::vector<int> beyond;
    for (const int page : pages) {
        // Pages 0 and 2 give the mask 5. Page 70 has no bit and goes to the list of further pages.
        if (page < kBits) {
            added.shownOn |= std::uint64_t{1} << page;
        } else {
            beyond.push_back(page);
        }
    }
    if (!beyond.empty()) {
        std::vector<std::vector<int>>& shownBeyond = GetRare().shownBeyond;
        added.rare = static_cast<std::uint32_t>(shownBeyond.size());
        shownBeyond.push_back(std::move(beyond));
    }
    Display(followers_.emplace_back(std::move(added)), page_);
}

void Controller::Display(Follower& follower, int page) const {
    bool shown = false;
    if (page < kBits) {
        shown = (follower.shownOn >> page & 1U) != 0;
    } else if (follower.rare != kNoRare) {
        const std::vector<int>& beyond = rare_->shownBeyond[follower.rare];
        shown = std::ranges::find(beyond, page) != beyond.end();
    }
    const bool hides = !shown;
    // A follower adds at most one to the object's count of hiding pages and takes back only its
    // own, so several controllers can hide one object independently.
    if (hides == follower.hides) return;
    Object* object = follower.object.Get();
    if (object == nullptr) return;
    follower.hides = hides;
    // Taken before the count changes, so that the object can tell whether its display really
    // changed.
    const bool wasDisplayed = object->IsDisplayed();
    object->hidingPages_ += hides ? 1 : -1;
    object->OnDisplayChanged(wasDisplayed);
}

}  // namespace engine::ui
