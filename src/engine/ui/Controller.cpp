#include "engine/ui/Controller.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/ui/Component.h"

namespace engine::ui {
namespace {

constexpr int kBits = 64;

}  // namespace

Controller::Controller(Component& owner, std::string name, std::vector<std::string> pageNames)
    : owner_(&owner), name_(std::move(name)), pageNames_(std::move(pageNames)) {}

void Controller::SetPage(int page) {
    if (page < 0 || page >= PageCount()) {
        throw Error("{} of {} has no page {}", name_, owner_->Describe(), page);
    }
    if (page == page_) return;
    page_ = page;
    {
        const Component::LayoutBatch batch;
        for (Follower& follower : followers_) {
            if (!follower.follow) {
                Display(follower, page_);
            } else if (follower.object) {
                follower.follow(page_);
            }
        }
    }
    Raise(onChanged, *owner_);
}

int Controller::PageOf(std::string_view name) const {
    for (int page = 0; page < PageCount(); ++page) {
        if (name == pageNames_[static_cast<std::size_t>(page)] || name == std::to_string(page)) return page;
    }
    throw Error("{} has no page \"{}\"", name_, name);
}

void Controller::Drive(Object& follower, std::function<void(int)> follow) {
    follow(page_);
    followers_.push_back({.object = &follower, .follow = std::move(follow)});
}

void Controller::DriveDisplay(Object& follower, const std::vector<int>& pages) {
    Follower& added = followers_.emplace_back(Follower{.object = &follower});
    for (const int page : pages) {
        if (page < kBits) {
            added.shownOn |= std::uint64_t{1} << page;
        } else {
            added.shownBeyond.push_back(page);
        }
    }
    Display(added, page_);
}

void Controller::Display(Follower& follower, int page) {
    const bool shown = page < kBits ? (follower.shownOn >> page & 1U) != 0
                                    : std::ranges::find(follower.shownBeyond, page) != follower.shownBeyond.end();
    const bool hides = !shown;
    if (hides == follower.hides) return;
    Object* object = follower.object.Get();
    if (object == nullptr) return;
    follower.hides = hides;
    const bool wasDisplayed = object->IsDisplayed();
    object->hidingPages_ += hides ? 1 : -1;
    object->OnDisplayChanged(wasDisplayed);
}

}  // namespace engine::ui
