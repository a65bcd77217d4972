/*
 * Puts the texts of the shipped tables into the fields that display them and checks that none is
 * drawn smaller than the smallest size. Some fields belong to widgets placed on their own, others
 * to a screen opened with general 1 recruited. Names and descriptions are mostly set directly,
 * while the tactic card and the study panel fill themselves from the technology data, so those
 * tests raise the levels as they go.
 */
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/Screens.h"
#include "screens/cards/UI_CardChooseRender.h"
#include "screens/general/UI_EquipChangePanel2.h"
#include "screens/general/UI_GeneralMain.h"
#include "screens/general/UI_GeneralPictureRender.h"
#include "screens/general/UI_GeneralSkillRender.h"
#include "screens/technology/UI_TechnologyStudyPanel.h"
#include "shell/common/UI_ComGeneralRender.h"
#include "shell/common/UI_ComRewardRender.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

/// A text shrinks until it fits its box. These tests put every text of the tables into the narrow boxes of the cards.
class LegibilityTest : public test::WidgetTest {
protected:
    // The bound is inclusive: a text drawn at 22 passes. It applies to the size after shrinking,
    // not to the size the field was designed with.
    static constexpr float kSmallestSize = 22;

    static void ExpectLegible(const engine::ui::TextField* text) {
        EXPECT_GE(text->DrawnFontSize(), kSmallestSize) << text->Text();
    }
    static const tables::DicManager& Tables() { return tables::DicManager::Inst(); }
};

TEST_F(LegibilityTest, NamesFitTheCardsOfGeneralsAndRewards) {
    auto& card = Place<shell::UI_ComGeneralRender>();
    auto& reward = Place<shell::UI_ComRewardRender>();
    // Generic over the table, because the rows of generals, equipment and items are different
    // types that share a Name.
    const auto check = [](engine::ui::TextField* text, const auto& table) {
        for (const auto& row : table.DataList()) {
            text->SetText(row.Name);
            ExpectLegible(text);
        }
    };
    check(card.txt_Name, Tables().GeneralDicTable());
    RegisterScreens();
    // The roster needs one general, or ChildAt(0) below would have no row to return.
    Recruit(1);
    auto& roster =
        *Open(frame::ModuleName::General).FindChild("list_General")->Cast<engine::ui::Component>().ChildAt(0);
    check(roster.Cast<shell::UI_ComGeneralRender>().txt_Name, Tables().GeneralDicTable());
    // One reward field shows generals, equipment and items alike, so it has to hold the longest
    // name of all three tables.
    check(reward.txt_Name, Tables().GeneralDicTable());
    check(reward.txt_Name, Tables().EquipDicTable());
    check(reward.txt_Name, Tables().ItemDicTable());
}

TEST_F(LegibilityTest, SkillsRanksSuitsAndNamesFitTheGeneralsScreen) {
    RegisterScreens();
    Recruit(1);
    auto& screen = Open(frame::ModuleName::General).Cast<UI_GeneralMain>();
    const auto check = [](engine::ui::TextField* text, const std::string& words) {
        text->SetText(words);
        ExpectLegible(text);
    };
    for (const auto& level : Tables().GeneralLevelDicTable().DataList()) {
        // Levels without a skill have no text to measure, and front() on an empty list would be
        // undefined.
        if (level.Skills.empty()) continue;
        const auto& skill = level.Skills.front();
        const auto& effects = Tables().TechnologyLevelDicTable();
        // A skill holds only an id and a level; its words are in the technology level table. The
        // row is dereferenced at once, so every skill listed first must have one.
        check(screen.skillRender->txt_Effect,
              effects.GetTechnologyLevelDicVoByIdAndLevel(skill.TechnologyId, skill.Level)->Desc);
    }
    for (const auto& rank : Tables().GeneralOfficialDicTable().DataList()) check(screen.txt_Exploit, rank.Name);
    for (const auto& suit : Tables().EquipSuitDicTable().DataList()) {
        check(screen.txt_SuitName, suit.Name);
        check(screen.txt_SuitDesc, suit.Desc);
    }
    auto& entry = Place<UI_GeneralPictureRender>();
    for (const auto& general : Tables().GeneralDicTable().DataList()) check(entry.txt_Name, general.Name);
    auto& comparison = Place<UI_EquipChangePanel2>();
    for (const auto& piece : Tables().EquipDicTable().DataList()) check(comparison.txt_Name1, piece.Name);
}

TEST_F(LegibilityTest, EveryLevelOfEveryTacticFitsItsCard) {
    RegisterScreens();
    Open(frame::ModuleName::CardChoose);
    auto& card = Place<UI_CardChooseRender>();
    for (const auto* row : Tables().TechnologyDicTable().GetTechnologyDicVoByType(tables::TechnologyType::DanJu)) {
        for (int level = 0; level < row->MaxLv; ++level) {
            // The arguments are the same in each round; what changes is the level kept by the
            // proxy. The card is drawn before the upgrade, so a tactic with MaxLv 5 is measured
            // before any upgrade and after one, two, three and four.
            card.UpdateTechnology({data::CardType::Technology, nullptr, row});
            ExpectLegible(card.txt_Name);
            ExpectLegible(card.txt_Desc);
            data::TechnologyDataProxy::Inst().UpgradeTechnology(row->Id, 1);
        }
    }
}

TEST_F(LegibilityTest, EveryLevelOfTheTreeFitsTheStudyPanel) {
    RegisterScreens();
    Open(frame::ModuleName::EcsTechnology);
    auto& panel = Place<technology::UI_TechnologyStudyPanel>();
    for (const auto& row : Tables().TechnologyUnlockDicTable().DataList()) {
        panel.Show(row.TechId);
        for (const auto* text : {panel.txt_Name, panel.txt_Effect1, panel.txt_Effect2, panel.txt_PreName}) {
            ExpectLegible(text);
        }
        // Show receives only the id, so the level has to be unlocked after measuring for a later
        // row of the same technology to find the panel one step further.
        data::TechnologyDataProxy::Inst().UnlockTechnology(row.TechId, row.TechLv);
    }
}

}  // namespace
}  // namespace screens
