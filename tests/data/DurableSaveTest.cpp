/*
 * Checks that a save happens as a whole or not at all, when the process is killed, when the file
 * may not grow and when an exception cuts the save short. Stamp marks the documents with one
 * number, a save writes them, and after StartFromDisk the numbers that Stamps collects show what
 * reached the disk: equal numbers mean one whole save, mixed ones parts of two. The tests start
 * from the save numbered 1 that SetUp leaves.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/SampleGame.h"
#include "engine/core/Random.h"
#include "frame/App.h"

namespace test {
namespace {

class DurableSave : public SampleGame {
protected:
    void StartFromDisk() {
        RestartRuntime();
        Store().Open(folder.Path());
        BootData();
    }

    /// Writes one number into all ten documents, and enough text to spread the save over many pages of the file.
    static void Stamp(int number) {
        Player().SetPlayerId(number);
        // The length changes from one save to the next, so that saves need different numbers of
        // pages: 8 gives 20000 + 1 * 3000 = 23000 times 'i'.
        Player().SetPlayerName(std::string(20'000 + number % 7 * 3000, static_cast<char>('a' + number % 26)));
        Files().GetFile<GeneralFile>()->freeVisitNum = number;
        Files().GetFile<GuideFile>()->currentGuideId = GuideId{number};
        Fights().GetLevelCompleteVo(1)->time = number;
        Files().GetFile<ItemFile>()->allLand = number;
        Clock().ChangeTime(number);
        Files().GetFile<EquipFile>()->bigWeaponVoList.at(0)->level = number;
        Files().GetFile<TechnologyFile>()->unLockTechnologyVoList.at(0)->level = number;
        AchievementDataProxy::Inst().AchievementVoList().at(0)->args = std::to_string(number);
        Files().GetFile<FightFile3>()->fightNum = number;
    }

    static std::vector<int> Stamps() {
        return {Player().PlayerId(),
                Generals().FreeVisitNum(),
                static_cast<int>(Guide().CurrentGuideId()),
                Fights().GetLevelCompleteVo(1)->time,
                Items().AllLand(),
                Clock().GameTime(),
                Files().GetFile<EquipFile>()->bigWeaponVoList.at(0)->level,
                Files().GetFile<TechnologyFile>()->unLockTechnologyVoList.at(0)->level,
                AchievementDataProxy::Inst().AchievementVoList().at(0)->time,
                Files().GetFile<FightFile3>()->fightNum};
    }

    void SetUp() override {
        StartFromDisk();
        PlayALittle();
        Stamp(1);
        Save();
    }

    /// In a child process: saves again and again, and writes a byte to `pipe` before each.
    [[noreturn]] void SaveUntilKilled(int pipe) noexcept {
        StartFromDisk();
        for (int number = Player().PlayerId() + 1;; ++number) {
            Stamp(number);
            // The byte goes out only after the save before it has returned true, so n bytes prove
            // n - 1 finished saves. _exit skips the exit handlers and buffers copied from the
            // parent, which sees a normal exit instead of SIGKILL and fails the round.
            if (write(pipe, "s", 1) != 1 || !Files().SaveFile()) _exit(1);
        }
    }
};

TEST_F(DurableSave, AProcessKilledAtAnyMomentLeavesOneWholeSave) {
    engine::Random random(7);
    int previous = 1;
    for (int round = 0; round < 200; ++round) {
        RestartRuntime();  // An open database must not cross a fork.
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ends[0]);
            SaveUntilKilled(ends[1]);
        }
        // While the parent held this end open, its reads would never reach the end of the pipe
        // once the child is dead.
        close(ends[1]);

        // The kill comes a random time into the child's first or second save.
        int begun = 0;
        char byte = 0;
        for (const int wanted = random.Range(1, 3); begun < wanted && read(ends[0], &byte, 1) == 1;) ++begun;
        // The bound is itself a random power of two, from 64 microseconds up, so short delays come
        // up as often as long ones.
        usleep(random.Range(0, 1 << random.Range(6, 14)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(ends[0], &byte, 1) == 1) ++begun;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The child ended by itself.";

        StartFromDisk();
        const int found = Player().PlayerId();
        ASSERT_THAT(Stamps(), Each(found)) << "round " << round;
        // With previous 5 and two bytes read, the child had finished 6 and begun 7, so 6 or 7 may
        // be on disk, but not 5.
        ASSERT_THAT(found, AnyOf(previous + begun - 1, previous + begun)) << "A finished save was lost.";
        previous = found;
    }
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(DurableSave, OnAFullDiskThePreviousSaveStandsAndTheNextOneWorks) {
    frame::App::Inst().isDebug = true;
    const auto saveOnAFullDisk = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops, as an unprivileged process could not raise the hard one
        // again.
        const rlimit full{1024, limit.rlim_max};
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that
        // the save can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool isSaved = Files().SaveFile();
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        return isSaved;
    };
    Stamp(2);
    EXPECT_FALSE(saveOnAFullDisk());
    EXPECT_THAT(toasts, ElementsAre(Toast{LanID::ID_1010021, {}}));
    EXPECT_THAT(logLines, AllOf(Contains(HasSubstr("not saved")), Not(Contains(HasSubstr("SaveFile Complete!")))));
    StartFromDisk();
    EXPECT_THAT(Stamps(), Each(1));

    Stamp(3);
    EXPECT_FALSE(saveOnAFullDisk());
    // The same open store has to work again after the failure, without a restart in between.
    Save();
    StartFromDisk();
    EXPECT_THAT(Stamps(), Each(3));
}

TEST_F(DurableSave, AnErrorHalfWayPutsNothingIntoTheStore) {
    struct BrokenFormation : IFormation {
        bool IsGeneralFree(int) override { throw engine::Error("broken"); }
        bool HasGeneralInFormationByIndex(int) override { return true; }
        void ChangeFormationGeneral(int, const GeneralPtr&) override {}
    };
    Neighbours::Inst().formation = std::make_shared<BrokenFormation>();
    Stamp(2);
    EXPECT_FALSE(Files().SaveFile());
    // Documents written before the exception would otherwise reach the disk with the next flush,
    // mixed with older ones.
    EXPECT_FALSE(Store().HasUnflushedChanges());
}

}  // namespace
}  // namespace test
