#include "engine/ui/Controller.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/ui/Component.h"

namespace engine::ui {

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
        for (const Follower& follower : followers_) {
            if (follower.object) follower.follow(page_);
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
    followers_.push_back({&follower, std::move(follow)});
}

}  // namespace engine::ui
