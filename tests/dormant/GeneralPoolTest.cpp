/*
 * Checks which generals a random visit can still turn up once some have been recruited. Each test
 * runs on a small table of generals, draws many times and compares the set of ids met. Recruiting
 * goes through the data proxy, while leaving the pool takes a separate call to the manager, and
 * the tests keep these two steps apart.
 */
#include <set>

#include "data/proxies/GeneralDataProxy.h"
#include "dormant/GeneralManager_Back.h"
#include "support/DataTest.h"
#include "support/TestTables.h"

namespace dormant {
namespace {

using testing::ElementsAre;

class GeneralPoolTest : public test::DataTest {
protected:
    void ProvideTables() override { test::LoadShippedTables({test::Replace<tables::GeneralDicTable>(rows)}); }

    static std::set<int> Met() {
        std::set<int> ids;
        // A hundred draws make it practically certain that each general in the pool turns up. The
        // pool must not be empty, since the result is dereferenced.
        for (int visit = 0; visit < 100; ++visit) ids.insert(GeneralManager_Back::Inst().VisiterGeneral()->generalId);
        return ids;
    }
    static data::GeneralPtr Recruit(int id) {
        data::GeneralDataProxy::Inst().VisitGeneral(id);
        return data::GeneralDataProxy::Inst().GetGeneral(id);
    }

    std::string rows = R"([{"id": 1, "unitType": 1}, {"id": 2, "unitType": 1, "isSpecial": true},
                           {"id": 3, "unitType": 1, "isSpecial": true, "weight": 9999}])";
};

TEST_F(GeneralPoolTest, OnlySpecialGeneralsLeaveThePool) {
    const data::GeneralPtr common = Recruit(1);
    GeneralManager_Back::Inst().AddNewGeneral(*Recruit(2));
    EXPECT_THAT(Met(), ElementsAre(1, 3));
    // Still the two recruits: being met in a visit does not make a general owned.
    EXPECT_EQ(data::GeneralDataProxy::Inst().GeneralVos().size(), 2U);

    const data::GeneralPtr special = Recruit(3);
    // General 3 is owned by now but stays in the pool until AddNewGeneral is told of it.
    EXPECT_THAT(Met(), ElementsAre(1, 3));
    // A common general stays even after this call, so only 3 drops out.
    GeneralManager_Back::Inst().AddNewGeneral(*common);
    GeneralManager_Back::Inst().AddNewGeneral(*special);
    EXPECT_THAT(Met(), ElementsAre(1));
}

TEST_F(GeneralPoolTest, AnEmptyPoolGivesNobody) {
    rows = R"([{"id": 2, "name": "Guan Yu", "unitType": 1, "isSpecial": true}])";
    // The tables were loaded with the old rows, so the change takes effect only through a restart.
    RestartWith({});
    const data::GeneralPtr met = GeneralManager_Back::Inst().VisiterGeneral();
    EXPECT_EQ(met->name, "Guan Yu");
    GeneralManager_Back::Inst().AddNewGeneral(*met);
    EXPECT_EQ(GeneralManager_Back::Inst().VisiterGeneral(), nullptr);
}

}  // namespace
}  // namespace dormant
