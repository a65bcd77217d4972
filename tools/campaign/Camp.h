#pragma once

#include <string>

namespace campaign {

/// The player between battles: recruits, studies, raises and equips generals, and sets the formation. It sends out no
/// idle battles and watches no videos, so a real player has more.
class Camp {
public:
    /// With `tutorialOnly` it recruits one general, studies what lets them fight, and spends nothing more.
    explicit Camp(bool tutorialOnly) : tutorialOnly_(tutorialOnly) {}

    void Prepare() const;

    /// As "Guan Ping 4, Xu Shu 3".
    [[nodiscard]] static std::string DescribeFormation();

private:
    bool tutorialOnly_;
};

}  // namespace campaign
