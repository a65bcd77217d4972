/*
 * Puts damaged documents into the save store, starts the game on them and checks four things: what
 * play sees, what the player is told, what is saved again and what is kept of the damaged text. A
 * document that cannot be read is moved to a key ending in ".damaged." and a number, and its part
 * of the game starts fresh. Odd values inside a readable document are repaired without a word, and
 * records that lack a table row stay out of play but remain in the save. The last test does all
 * this with ten thousand random damages, playing and reloading after each.
 */
#include <regex>

#include "data/SampleGame.h"
#include "engine/core/Random.h"

namespace test {
namespace {

class DamagedSave : public SampleGame {
protected:
    const Toast kDamageToast{LanID::ID_1010020, {}};
};

TEST_F(DamagedSave, AnUnreadableDocumentIsSetAsideAndTheOthersLoad) {
    PlayALittle();
    const Documents good = Save();
    // A text that breaks off, a wrong root, a string, a null and a number beyond 2147483647 where
    // an int is due, and a list item of the wrong type. Each makes the whole document unreadable.
    for (const std::string bad : {R"({"itemVoList":[{"itemId":2,)", "[]", R"({"allLand":"9"})", R"({"allLand":null})",
                                  R"({"allLand":3000000000})", R"({"itemVoList":[7]})"}) {
        Documents documents = good;
        documents["ItemFile"] = bad;
        RestartWith(documents);
        toasts.clear();
        Files().TellOfDamage();
        // The second call must add no second toast.
        Files().TellOfDamage();
        EXPECT_THAT(toasts, ElementsAre(kDamageToast)) << bad;

        // The item document is as in a new game, while the others must come out exactly as they
        // went in.
        documents["ItemFile"] = R"({"itemVoList":[],"allLand":0,"tradeNum":0})";
        EXPECT_EQ(Save(), documents) << bad;
        EXPECT_EQ(Store().GetString("ItemFile.damaged.1"), bad);
    }
}

TEST_F(DamagedSave, ThePlayerIsToldOnceEvenWithoutASaveAndLaterDamageKeepsTheEarlierText) {
    // Opens the same folder each time, so what one start leaves in the store is there for the
    // next. A null leaves the stored texts alone.
    const auto start = [&](const char* damage) {
        RestartRuntime();
        Store().Open(folder.Path());
        if (damage != nullptr) Store().SetString("TimeFile", damage);
        // Puts the damage on disk before the game boots, as a save from an earlier run would be.
        EXPECT_TRUE(Store().Flush());
        BootData();
        Files().TellOfDamage();
    };
    start("first");
    // Nothing was saved since the first start, yet the damage is not found again, because the text
    // has already moved to its other key.
    start(nullptr);
    EXPECT_THAT(toasts, ElementsAre(kDamageToast));
    start("second");
    NewGame();
    Save();
    start(nullptr);
    // One toast for each of the two damages, and none for the starts without a new one.
    EXPECT_THAT(toasts, SizeIs(2));
    EXPECT_EQ(Store().GetString("TimeFile.damaged.1"), "first");
    // The second text gets the next number and does not overwrite the first.
    EXPECT_EQ(Store().GetString("TimeFile.damaged.2"), "second");
}

TEST_F(DamagedSave, ABrokenTableDoesNotPassForABrokenSave) {
    PlayALittle();
    const Documents good = Save();
    RestartRuntime();
    // The store is filled by hand, as a normal start would throw on the broken table.
    for (const auto& [key, text] : good) Store().SetString(key, text);
    AddAsset("Dictionary/item_tbitem.json", "broken");
    EXPECT_THROW(Files().InitData(), engine::Error);
    // Setting documents aside here would cost the player a good save for a fault in the game's own
    // data.
    EXPECT_EQ(Stored(), good);
}

TEST_F(DamagedSave, BytesThatAreNotUtf8CostOnlyTheirCharactersAndTheTextIsKept) {
    PlayALittle();
    const Documents good = Save();
    // The replacement character U+FFFD in UTF-8, which takes the place of bytes that cannot be
    // decoded.
    const std::string bad = "\xEF\xBF\xBD";
    // A flipped bit in the player's name, and stray bytes in a general's, which its row then names again.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"PlayerFile", "\xE5\x88\x98", "\xE5\x88\xD8", bad + bad},
        {"GeneralFile", R"("name":")", "\"name\":\"\xC0\xAF\xE5", R"("name":")"},
    };
    for (const auto& [key, whole, damage, mending] : cases) {
        SCOPED_TRACE(key);
        Documents documents = good;
        std::string& text = documents[key];
        // Without this check a text that lacks the searched part would make the replace below
        // throw.
        ASSERT_NE(text.find(whole), std::string::npos);
        // In the first case 0x98 becomes 0xD8, one bit apart. The first two bytes are then a
        // character cut short and the third starts another that does not go on, hence two
        // replacement characters.
        text.replace(text.find(whole), whole.size(), damage);
        RestartWith(documents);
        toasts.clear();
        Files().TellOfDamage();
        Files().TellOfDamage();
        EXPECT_THAT(toasts, ElementsAre(kDamageToast));
        // The raw text is kept although the document still loads.
        EXPECT_EQ(Store().GetString(key + ".damaged.1"), text);

        EXPECT_EQ(Player().PlayerName(), key == "PlayerFile" ? bad + bad + "备" : "刘备");
        // Shows that the general document was mended and not replaced by a fresh one.
        EXPECT_EQ(Files().GetFile<GeneralFile>()->firstGeneralId, kFootman);
        Documents mended = good;
        mended[key].replace(mended[key].find(whole), whole.size(), mending);
        // Apart from the broken characters, the save equals the good one. The general's name is
        // whole again, so its mending puts back what was there.
        EXPECT_EQ(Save(), mended);

        // What was saved is valid text, so another start finds no damage and adds neither a toast
        // nor a copy.
        RestartWith(Stored());
        Files().TellOfDamage();
        EXPECT_THAT(toasts, SizeIs(1));
        EXPECT_FALSE(Store().HasKey(key + ".damaged.2"));
    }
}

TEST_F(DamagedSave, ADocumentStoredAsANumberIsSetAsideLikeAnyOther) {
    PlayALittle();
    Documents documents = Save();
    // The key is left out of the loop below, so that it exists as a number and not as a text.
    documents.erase("TimeFile");
    RestartRuntime();
    for (const auto& [key, text] : documents) Store().SetString(key, text);
    Store().SetInt("TimeFile", 400);
    BootData();
    Files().TellOfDamage();
    Files().TellOfDamage();
    EXPECT_THAT(toasts, ElementsAre(kDamageToast));
    // The copy keeps its type: it can be read as a number, and the default of -1 would show that
    // it is absent.
    EXPECT_EQ(Store().GetInt("TimeFile.damaged.1", -1), 400);
    // The clock starts as in a new game, not at the stored 400.
    EXPECT_EQ(Clock().GameTime(), 1);
    EXPECT_EQ(Save().at("TimeFile"), R"({"gameTime":1})");
    EXPECT_EQ(Store().GetInt("TimeFile.damaged.1", -1), 400);
}

TEST_F(DamagedSave, OddValuesAreRepaired) {
    RestartWith({
        {"FightFile",
         R"({"fightEcsFormation":[1,null,2],"levelCompleteVos":null,"fightSpeed":0,)"
         R"("hookVos":[null,{"chapterId":1,"generalIds":[1,2,3,4,5,6]},{"chapterId":2,"generalIds":null}]})"},
        {"GeneralFile",
         R"({"generalVos":[{"generalId":2,"name":null,"unitId":7,"equipIdList":null,"generalSkillVos":[null]}]})"},
        {"AchievementFile", R"({"achievementVoList":[{"achievementId":10001,"args":"12x,3"}]})"},
    });
    // The null is dropped, the rest moves up, and empty places are filled with -1 up to five.
    EXPECT_THAT(Fights().fightEcsFormation(), ElementsAre(1, 2, -1, -1, -1));
    EXPECT_EQ(Fights().FightSpeed(), 1);
    // The null record is gone, the sixth general is cut off, and a missing list becomes five empty
    // places.
    EXPECT_THAT(Fights().hookVos(), ElementsAre(Pointee(Field(&HookVo::generalIds, ElementsAre(1, 2, 3, 4, 5))),
                                                Pointee(Field(&HookVo::generalIds, ElementsAre(-1, -1, -1, -1, -1)))));
    const GeneralPtr rider = Generals().GetGeneral(kRider);
    EXPECT_THAT(rider->equipIdList, ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(rider->generalSkillVos, IsEmpty());
    // The unit comes from the general's row, not from the 7 in the save.
    EXPECT_EQ(rider->unitId, UnitId::UNIT_1301);
    EXPECT_EQ(AchievementDataProxy::Inst().AchievementVoList().at(0)->time, 0);
    Files().TellOfDamage();
    // Repairs such as these do not count as damage, so the player hears nothing.
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(DamagedSave, WhatIsLeftCanBePlayed) {
    PlayALittle();
    Documents documents = Save();
    documents["PlayerFile"] = documents["GuideFile"] = "lost";
    // Reads well as JSON but holds values no game should have: general 1 twice, and a speed and a
    // time far too large.
    documents["FightFile"] = R"({"fightEcsFormation":[3,1,2,1,-1],"fightSpeed":1000000,)"
                             R"("hookVos":[{"chapterId":1,"totalTime":2000000000}]})";
    RestartWith(documents);
    // With its document lost, the guide goes to its last step and does not begin again in a game
    // that is under way.
    EXPECT_EQ(Guide().CurrentGuideId(), GuideDataProxy::kLastStep);
    EXPECT_EQ(Fights().FightSpeed(), 1);
    // The time is cut to its upper limit of 14400.
    EXPECT_EQ(Fights().GetHookVo(1)->totalTime, 4 * 60 * 60);
    // The second mention of general 1 is dropped, as a general can stand in one place at a time.
    EXPECT_THAT(Fights().fightEcsFormation(), ElementsAre(kArcher, kFootman, kRider, -1, -1));
    Generals().SelectFirstGeneral(kArcher);
    // The archer takes the third place from the rider, and its former place becomes empty.
    EXPECT_THAT(Fights().fightEcsFormation(), ElementsAre(-1, kFootman, kArcher, -1, -1));
}

TEST_F(DamagedSave, SlotsAndPiecesAgreeAfterALoadAndKeysStayUnique) {
    RestartWith({
        {"GeneralFile", R"({"generalKeyId":3,"generalVos":[{"generalId":1,"keyId":1004,"equipIdList":[5,99]},)"
                        R"({"generalId":2,"keyId":1001,"equipIdList":[5,-1,8,-1,6]},{"generalId":404,"keyId":1010}]})"},
        {"EquipFile", R"({"equipKey":-1,"equipVoList":[{"keyId":5,"equipId":1,"generalId":1},)"
                      R"({"keyId":6,"equipId":1,"generalId":2},{"keyId":8,"equipId":4},{"keyId":20,"equipId":404}]})"},
    });
    // Slot 0 keeps piece 5, the unknown 99 is cleared, and the list is filled up to four slots.
    EXPECT_THAT(Generals().GetGeneral(kFootman)->equipIdList, ElementsAre(5, -1, -1, -1));
    // Piece 5 already belongs to the general before, and 6 stands in a fifth slot that does not
    // exist, so 8 is all that is left.
    EXPECT_THAT(Generals().GetGeneral(kRider)->equipIdList, ElementsAre(-1, -1, 8, -1));
    // The piece itself named no wearer; the slot decides.
    EXPECT_EQ(Equips().GetEquipByKeyId(8)->generalId, kRider);
    // The reverse case: piece 6 names general 2, but no slot holds it, so it counts as unused.
    EXPECT_THAT(Equips().GetUnusedEquips(), ElementsAre(Equips().GetEquipByKeyId(6)));
    // One past 1010, the highest key in the save, even though that record has no row and the
    // stored counter says 3. Reusing a key would make two records look like one.
    EXPECT_EQ(Recruit(kArcher)->keyId, 1011);
    // Likewise one past the 20 of a piece without a row, in spite of the stored -1.
    EXPECT_EQ(Equips().AddNewEquip(kCap, 1)->keyId, 21);
}

TEST_F(DamagedSave, AWornPieceWithoutItsRowKeepsItsSlotAndIsWornAgainWhenTheRowReturns) {
    const GeneralPtr footman = Recruit(kFootman);
    const EquipPtr sword = Equips().AddNewEquip(kSword, 1);
    const EquipPtr cap = Equips().AddNewEquip(kCap, 1);
    Equips().ChangeEquip(footman, 0, sword);
    Equips().ChangeEquip(footman, 2, cap);
    // Brings the general's sums up to date with the worn pieces before they are noted.
    Equips().UpdateCacheData(footman);
    const int force = footman->AllForce();
    const float attack = footman->attAdd;
    const Documents dressed = Save();

    // The tables are read at the start, so the row has to go before the restart.
    std::erase_if(rows.equips, [](const EquipDicVo& row) { return row.Id == kSword; });
    RestartWith(dressed);
    // A restart makes new objects, so the general has to be fetched again here and further down.
    GeneralPtr general = Generals().GetGeneral(kFootman);
    // The slot still names the sword, while the lookups below find nothing, and its bonuses are
    // missing from the sums.
    EXPECT_THAT(general->equipIdList, ElementsAre(sword->keyId, -1, cap->keyId, -1));
    EXPECT_EQ(general->GetEquipByIndex(0), nullptr);
    EXPECT_EQ(general->AllForce(), force - 4);
    EXPECT_EQ(general->attAdd, 0);
    EXPECT_EQ(Equips().GetEquipByKeyId(sword->keyId), nullptr);
    // A save made while the row is missing loses nothing, which is what lets the sword come back
    // later.
    EXPECT_EQ(Save(), dressed);
    // Nothing takes the empty-looking slot, so it still waits for its piece.
    Equips().AutoRemoveEquip(general);
    Equips().AutoEquip(general, GeneralPropType::FORCE);
    EXPECT_THAT(general->equipIdList, ElementsAre(sword->keyId, -1, cap->keyId, -1));

    // Brings back the full set of rows.
    rows = {};
    SaveAndRestart();
    general = Generals().GetGeneral(kFootman);
    ASSERT_TRUE(general->GetEquipByIndex(0));
    EXPECT_EQ(general->GetEquipByIndex(0)->keyId, sword->keyId);
    // The sword is worn without any new step by the player, and both sides agree on who wears it.
    EXPECT_EQ(general->GetEquipByIndex(0)->generalId, kFootman);
    EXPECT_EQ(general->AllForce(), force);
    EXPECT_EQ(general->attAdd, attack);
    EXPECT_EQ(Save(), dressed);
}

TEST_F(DamagedSave, ASlotKeepsThePieceOutOfPlayOnlyForTheFirstGeneralThatNamesIt) {
    RestartWith({
        {"GeneralFile", R"({"generalVos":[{"generalId":1,"keyId":1000,"equipIdList":[20,21,-1,-1]},)"
                        R"({"generalId":3,"keyId":1001,"equipIdList":[20,-1,-1,-1]}]})"},
        {"EquipFile", R"({"equipVoList":[{"keyId":20,"equipId":404,"generalId":3}]})"},
    });
    // Piece 20 has no row but does have a record, so its slot is kept; 21 has no record at all and
    // is cleared.
    EXPECT_THAT(Generals().GetGeneral(kFootman)->equipIdList, ElementsAre(20, -1, -1, -1));
    // The second mention is cleared even though the record names this very general.
    EXPECT_THAT(Generals().GetGeneral(kArcher)->equipIdList, Each(-1));
    // The record goes back as it was read, with its old wearer, because a piece out of play is not
    // brought into line with the slots.
    EXPECT_THAT(Save().at("EquipFile"), HasSubstr(R"({"keyId":20,"equipId":404,"generalId":3})"));
}

TEST_F(DamagedSave, CountsBelowZeroBecomeZero) {
    // The same -5 stands in each count, so one search of the saved texts finds any that was
    // missed. The wearer is -3 because it may stay.
    RestartWith({
        {"PlayerFile", R"({"playerName":"Liu","natural":-5,"totalNatural":-5,"winNum":-5,"playNum":-5,)"
                       R"("technologyVoList":[{"technologyId":605001,"addValue":-5,"lv":-5}]})"},
        {"GeneralFile", R"({"freeVisitNum":-5,"generalVos":[{"generalId":1,"keyId":1000,"level":-5,"exploit":-5,)"
                        R"("basePropAddCommand":-5,"basePropAddForce":-5,"basePropAddIntelligence":-5,)"
                        R"("generalSkillVos":[{"skillId":501001,"level":-5}]}],)"
                        R"("generalStudyVos":[{"generalPropType":1,"generalId":1,"allTime":-5,"studyTime":-5}]})"},
        {"FightFile", R"({"levelCompleteVos":[{"id":1,"time":-5}],"hookVos":[{"chapterId":1,"totalTime":60,)"
                      R"("durTime":-5.0}],"autoPickupTime":-5.0,"totalLevelTime":-5.0})"},
        {"ItemFile", R"({"itemVoList":[{"itemId":2,"num":-5}],"allLand":-5,"tradeNum":-5})"},
        {"TimeFile", R"({"gameTime":-5})"},
        {"EquipFile", R"({"equipVoList":[{"keyId":1,"level":-5,"equipId":1,"generalId":-3,"intensity":-5,)"
                      R"("equipPropVos":[{"propType":4,"addValue":-5.0},{"propType":2,"addValue":2.5}]}],)"
                      R"("bigWeaponVoList":[{"bigWeaponId":1,"level":-5}]})"},
    });
    EXPECT_EQ(Items().GetItemNum(ItemID::COIN), 0);
    ASSERT_TRUE(Generals().HasGeneral(kFootman));
    // The added force of -5 counts as 0, which leaves the base value.
    EXPECT_EQ(Generals().GetGeneral(kFootman)->AllForce(), 20);
    EXPECT_EQ(Fights().GetLevelCompleteVo(1)->time, 0);
    EXPECT_EQ(Clock().GameTime(), 0);
    EXPECT_EQ(Equips().GetEquipByKeyId(1)->hpAdd, 0);
    // The sound property beside the negative one keeps its value.
    EXPECT_EQ(Equips().GetEquipByKeyId(1)->attAdd, 2.5F);

    const Documents saved = Save();
    for (const auto& [key, text] : saved) EXPECT_THAT(text, Not(HasSubstr("-5"))) << key;
    // What may rightly be negative stays: a piece's wearer and an empty slot.
    EXPECT_THAT(saved.at("EquipFile"), HasSubstr(R"("generalId":-3)"));
    EXPECT_THAT(saved.at("GeneralFile"), HasSubstr(R"("equipIdList":[-1,-1,-1,-1])"));
}

TEST_F(DamagedSave, RecordsWithoutRowsStayOutOfPlayAndInTheSave) {
    PlayALittle();
    Documents documents = Save();
    const auto insertFirst = [&](const std::string& key, const std::string& list, const std::string& record) {
        std::string& text = documents[key];
        // Finds the list by its name and writes just behind its opening bracket. The comma needs a
        // record to follow it, so the list must not be empty, which is why the game is played a
        // little first.
        text.insert(text.find('[', text.find(list)) + 1, record + ",");
    };
    insertFirst("PlayerFile", "technologyVoList", R"({"technologyId":404,"addValue":0,"lv":1})");
    // Has fields such as "later" that no general needs, to show that the record is kept as a
    // whole.
    insertFirst("GeneralFile", "generalVos", R"({"generalId":404,"name":"Lost","IsMaxLevel":true,"later":0.1})");
    insertFirst("FightFile", "levelCompleteVos", R"({"id":404,"time":5})");
    insertFirst("FightFile", "hookVos", R"({"chapterId":404,"generalIds":[1]})");
    // The two records without rows stand on either side of item 1, so the save has to put each
    // back in its own place and not just at one end.
    insertFirst("ItemFile", "itemVoList", R"({"itemId":404,"num":7},{"itemId":1,"num":1},{"itemId":405,"num":8})");
    insertFirst("EquipFile", "equipVoList", R"({"equipId":404})");
    insertFirst("EquipFile", "bigWeaponVoList", R"({"bigWeaponId":2,"level":1})");
    insertFirst("TechnologyFile", "unLock", R"({"technologyId":404,"level":1})");
    insertFirst("AchievementFile", "achievementVoList", R"({"achievementId":404})");
    RestartWith(documents);

    EXPECT_THAT(Player().TechnologyVoList(), SizeIs(1));
    EXPECT_THAT(Generals().GeneralVos(), SizeIs(2));
    // Level 404 is recorded as completed, but it must not count as the highest one.
    EXPECT_EQ(Fights().GetMaxCompleteLevelId(), 1);
    EXPECT_THAT(Fights().hookVos(), SizeIs(1));
    EXPECT_EQ(Items().GetItemNum(ItemID{404}), 0);
    EXPECT_FALSE(Equips().HasEquip(404));
    EXPECT_FALSE(Equips().GetBigWeaponVoById(BigWeaponId::TouShiChe));
    EXPECT_FALSE(Technologies().GetUnlockTechnologyVo(TechnologyId{404}, 1));
    EXPECT_THAT(AchievementDataProxy::Inst().AchievementVoList(), SizeIs(1));
    // Everything comes out as it went in, including the order and the unknown fields.
    EXPECT_EQ(Save(), documents);
}

TEST_F(DamagedSave, AGeneralComesBackWithItsRowAndUsesTheHighestLevelRowThatIsLeft) {
    Recruit(kFootman);
    Recruit(kWarlord)->level = 9;
    // The warlord's row is the last one, so this takes away that general alone.
    rows.generals.pop_back();
    SaveAndRestart();
    // Out of play for now; the save made by the next restart still carries the record.
    EXPECT_FALSE(Generals().HasGeneral(kWarlord));

    rows = {};
    SaveAndRestart();
    const GeneralPtr warlord = Generals().GetGeneral(kWarlord);
    ASSERT_TRUE(warlord);
    EXPECT_EQ(warlord->level, 9);
    // No level row reaches 9, so the highest one there is, 3, is used, and the level itself is not
    // lowered.
    EXPECT_EQ(warlord->generalLevelDicVo->Level, 3);
}

/// Damages texts at random.
class Vandal {
public:
    // Picks one of four damages with equal chance: a cut, flipped bits, an odd value or deep
    // nesting. The text must not be empty, as a place in it is drawn.
    std::string Damage(std::string text) {
        switch (Below(4)) {
            case 0: return text.substr(0, Below(text.size()));
            case 1:
                // One to three flips. Two may hit the same bit and cancel out, so a damaged text
                // can equal the good one.
                for (std::size_t n = Below(3) + 1; n > 0; --n)
                    text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
                return text;
            case 2: return Replace(text, kOddValues[Below(kOddValues.size())]);
            // One time in fifty the nesting is 100,000 deep, enough to overflow the stack of a
            // reader that calls itself for each level; otherwise it is 1 to 100.
            default: return Replace(text, Nested(Below(50) == 0 ? 100'000 : Below(100) + 1));
        }
    }

    // Gives 0 up to count - 1, so a result can serve as an index. The count must be at least 1.
    std::size_t Below(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }

private:
    // Wrong types, empty containers, and numbers at or beyond the edges: the smallest and largest
    // int, 2^32, values near the limit of a float, and 1e400, which is too large even for a
    // double.
    static constexpr std::array kOddValues{"null",        "true",       R"("x")", "[]",    "{}",   "[null]",
                                           "[{}]",        "0",          "-1",     "1",     "0.5",  "2147483647",
                                           "-2147483648", "4294967296", "3e38",   "-3e38", "1e400"};

    std::string Nested(std::size_t depth) {
        // Depth 2 gives [[0]] or {"a":{"a":0}}, valid JSON either way.
        const bool isList = Below(2) == 0;
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += isList ? "[" : R"({"a":)";
        return text + "0" + std::string(depth, isList ? ']' : '}');
    }

    /// Puts `value` in place of one value of the text, at any depth.
    std::string Replace(std::string text, const std::string& value) {
        // Needs an undamaged text in compact form, since Collect reckons the places instead of
        // searching for them.
        const engine::JsonDocument json(text);
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        Collect(json.Root(), 0, spans);
        // The root is in the list as well, so there is something to draw even in an empty
        // document, and the whole text may be replaced.
        const auto [start, size] = spans[Below(spans.size())];
        return text.replace(start, size, value);
    }

    /// Lists where each value stands in the compact text, and gives this one's length.
    static std::size_t Collect(engine::JsonNode node, std::size_t start,
                               std::vector<std::pair<std::size_t, std::size_t>>& spans) {
        // Works for compact text whose names need no escapes. In {"a":10,"b":[7]} the first name
        // starts at 1, its value at 1 + 1 + 3 = 5, and the next name at 1 + 1 + 4 + 2 = 8. The
        // list then starts at 12 and is 3 long, and the whole ends at 16. The comma counted after
        // the last member stands for the closing bracket.
        std::size_t at = start + 1;
        if (node.IsObject()) {
            for (const auto& [name, member] : node.Members())
                at += name.size() + 4 + Collect(member, at + name.size() + 3, spans);
        } else if (node.IsArray()) {
            for (const engine::JsonNode item : node.Items()) at += 1 + Collect(item, at, spans);
        }
        // If nothing was added to the position, the node is a plain value or an empty container,
        // and its length is that of its own text.
        return spans.emplace_back(start, at > start + 1 ? at - start : node.Dump().size()).second;
    }

    // A fixed seed gives the same damages in every run, so a failing round can be repeated.
    engine::Random random_{2024};
};

TEST_F(DamagedSave, TenThousandDamagedDocumentsLoadPlayAndSaveAgain) {
    PlayALittle();
    const Documents good = Save();
    // Reloads within the running game instead of restarting it. The old documents, and any copies
    // set aside in the round before, have to go first, or the check for a copy would find a stale
    // one.
    const auto load = [](const Documents& documents) {
        Files().DeleteFile();
        for (const auto& [key, text] : documents) Store().SetString(key, text);
        Files().InitData();
        DataProxyManager::Inst().Reload();
    };
    // The generals and the pieces both say who wears what, so damage to one rightly changes that much of the other.
    const std::regex wearing(R"("equipIdList":\[[^\]]*\]|"generalId":\d+,"intensity")");

    Vandal vandal;
    int setAside = 0;
    constexpr int kRounds = 10'000;
    for (int round = 0; round < kRounds; ++round) {
        // Takes the documents in turn, so each gets its share of the rounds.
        const std::string victim = kDocumentKeys[round % kDocumentKeys.size()];
        Documents documents = good;
        const std::string& damaged = documents[victim] = vandal.Damage(good.at(victim));
        // Names the document and the damage if a check fails, cut short because a deeply nested
        // text runs to more than 100,000 characters.
        SCOPED_TRACE(victim + " " + damaged.substr(0, 2000));

        load(documents);
        if (Store().HasKey(victim + ".damaged.1")) {
            ++setAside;
            // Whatever the damage, the player's text is kept byte for byte.
            ASSERT_EQ(Store().GetString(victim + ".damaged.1"), damaged);
        }
        const bool touchesWearing = victim == "GeneralFile" || victim == "EquipFile";
        for (const auto& [key, text] : Save()) {
            // The damaged document may change, and the others should not.
            if (key == victim || text == good.at(key)) continue;
            ASSERT_TRUE(touchesWearing) << key << " became " << text;
            // With the worn slots and the wearers taken out of both texts, nothing else may
            // differ.
            ASSERT_EQ(std::regex_replace(text, wearing, ""), std::regex_replace(good.at(key), wearing, ""));
        }

        // Uses what was loaded, so that a bad value which slipped through shows up in play and not
        // just in the save.
        for (const GeneralPtr& general : Generals().GeneralVos()) {
            Generals().UpgradeGeneral(general, false);
            Generals().AddGeneralExploit(general, 60);
            Equips().AutoUpgrade(general);
            Equips().AutoEquip(general, general->MaxPropType());
        }
        Equips().SellEquip(Equips().AddNewEquip(kSword, 1));
        Fights().HookRun(1);
        Send(NoticeEvent::TIME_ONE_MONTH);
        Send(NoticeEvent::TIME_ONE_DAY);

        // The state after play must be saved in a form that loads without any document being set
        // aside.
        load(Save());
        for (const std::string key : kDocumentKeys) ASSERT_FALSE(Store().HasKey(key + ".damaged.1")) << key;
        // Keeps the log from growing over all the rounds.
        logLines.clear();
    }
    // Both paths were taken often: damage that is fatal to a document, and damage that gets into play.
    EXPECT_GT(setAside, kRounds / 2);
    // Together with the line above, between 5,000 and 9,500 of the 10,000 documents must have been
    // set aside.
    EXPECT_LT(setAside, kRounds * 95 / 100);
}

}  // namespace
}  // namespace test
