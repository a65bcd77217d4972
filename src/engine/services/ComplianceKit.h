#pragma once

#include <functional>
#include <string>

namespace engine {

struct ComplianceConfig {
    std::string gameId;
    bool showSwitchAccount = false;
    bool useAgeRange = false;
};

/// The results of a check that the game knows. A kit may report others.
namespace ComplianceCode {
constexpr int kAdmitted = 500;
constexpr int kLoggedOut = 1000;
constexpr int kSwitchAccount = 1001;
constexpr int kAgeRestricted = 1100;
constexpr int kNetworkError = 1200;
constexpr int kCheckAbandoned = 9002;
}  // namespace ComplianceCode

/// A publisher's check of how long minors may play.
class ComplianceKit {
public:
    /// May be called on any thread.
    using ResultCallback = std::function<void(int code, const std::string& message)>;

    virtual ~ComplianceKit() = default;

    virtual void Init(const ComplianceConfig& config) = 0;
    virtual void SetResultCallback(ResultCallback callback) = 0;
    /// The result arrives later, through the callback.
    virtual void StartCheck(const std::string& unionId) = 0;
};

}  // namespace engine
