#pragma once

#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/notices/INotice.h"

namespace test {

/// Keeps the arguments of every notice of one name, for as long as it lives. It hears only a sender whose argument
/// types are exactly `Args`, so it checks those as well.
template <class... Args>
class NoticeLog : public engine::Trackable {
public:
    explicit NoticeLog(std::string_view name) { frame::INotice::RegistNotice(true, name, this, &NoticeLog::Hear); }

    /// What was heard since the last call.
    std::vector<std::tuple<Args...>> Take() { return std::exchange(heard_, {}); }

private:
    void Hear(const Args&... args) { heard_.emplace_back(args...); }

    std::vector<std::tuple<Args...>> heard_;
};

}  // namespace test
