/*
 * Keeps one stopwatch for each tag in a shared map, and logs the elapsed time when a tag is
 * stopped.
 */
#include "frame/performance/StopwatchUtl.h"

#include <map>

#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/performance/Stopwatch.h"

namespace frame::StopwatchUtl {

namespace {
struct Watches {
    std::map<std::string, Stopwatch> _watchDic;
};
}  // namespace

void StartWatch(const std::string& tagName) {
    // The first start of a tag creates its stopwatch, and a later one sets it back to zero.
    if (App::Inst().isDebug) engine::Instance<Watches>()._watchDic[tagName].Restart();
}

void StopWatch(const std::string& tagName) {
    auto& watches = engine::Instance<Watches>()._watchDic;
    const auto watch = watches.find(tagName);
    if (!App::Inst().isDebug || watch == watches.end()) return;
    // Stop keeps an earlier stop time, so stopping a tag twice logs the same figure.
    watch->second.Stop();
    LogUtl::LogFramework(fmt::format("    === {0} === {1} ms", tagName, watch->second.ElapsedMilliseconds()),
                         LogUtl::LogType::Blue);
}

}  // namespace frame::StopwatchUtl
