#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using EventValue = std::variant<bool, int, float, std::string>;
/// By property key. The keys are constants: the map does not own them.
using EventProperties = std::map<std::string_view, EventValue>;

/// One JSON object.
[[nodiscard]] std::string ToJsonText(const EventProperties& properties);

struct AnalyticsConfig {
    std::string clientId;
    std::string channel;
    std::string gameVersion;
    bool isHomeRegion = false;
};

/// A publisher's record of what players do.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    virtual void Init(const AnalyticsConfig& config) = 0;
    virtual void SetUser(const std::string& userId) = 0;
    /// May come before `Init`.
    virtual void TrackEvent(std::string_view name, const EventProperties& properties) = 0;
};

}  // namespace engine
