#pragma once

#include <cstddef>

#include "engine/services/AnalyticsKit.h"

namespace engine {

/// Appends each event as a line of JSON to a file in the data folder. When the file is full, its older half goes.
class LocalAnalytics final : public AnalyticsKit {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::size_t kMaxBytes = std::size_t{256} * 1024;

    void Init(const AnalyticsConfig& config) override { channel_ = config.channel; }
    void SetUser(const std::string& userId) override { userId_ = userId; }
    void TrackEvent(std::string_view name, const EventProperties& properties) override;

private:
    std::string channel_;
    std::string userId_;
};

}  // namespace engine
