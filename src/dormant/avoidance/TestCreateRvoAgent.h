#pragma once

#include "dormant/avoidance/InlineTemplate.h"

namespace dormant {

/// When it starts, it scatters copies of a template around "BirthPointRed", as children of "ArmyGroup".
class TestCreateRvoAgent : public engine::Behaviour {
public:
    int agentNum = 100;
    InlineTemplate agentTemplate;

    static void Describe(auto& field) {
        field("agentNum", &TestCreateRvoAgent::agentNum);
        field("agentTemplate", &TestCreateRvoAgent::agentTemplate);
    }

protected:
    void OnStart() override;
};

}  // namespace dormant
