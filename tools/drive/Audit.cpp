/*
 * Checks the state of the running game and puts it into text. Audit goes from the store to the
 * saved documents, their counts and the texts on screen, and throws at the first thing it finds
 * wrong. The two describing functions judge nothing: one lists what the player holds, the other
 * counts memory and objects. All of them work on the game's shared instances, which must be set up
 * first.
 */
#include "drive/Audit.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "battle/mirror/EntityMirror.h"
#include "data/files/DataFileManager.h"
#include "data/files/SaveFiles.h"
#include "data/values/GeneralVo.h"
#include "data/values/HookVo.h"
#include "data/values/ItemVo.h"
#include "data/values/LevelCompleteVo.h"
#include "drive/Sight.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TextField.h"
#include "frame/App.h"

namespace drive {

using engine::Error;
using engine::Instance;

namespace {

constexpr std::size_t kKiB = 1024;

template <class File>
const File& Document() {
    return *data::DataFileManager::Inst().GetFile<File>();
}

/// Written so that a NaN fails too.
void RequireCount(double count, std::string_view what, int id = 0) {
    // `what` is a format string: a {} in it takes the id, and a text without one ignores it.
    if (!(count >= 0)) throw Error("{} is {}", fmt::format(fmt::runtime(what), id), count);
}

void AuditCounts() {
    for (const auto& item : Document<data::ItemFile>().itemVoList) {
        RequireCount(item->num, "the count of item {}", static_cast<int>(item->itemId));
    }
    for (const auto& general : Document<data::GeneralFile>().generalVos) {
        RequireCount(general->level, "the level of general {}", general->generalId);
        RequireCount(general->exploit, "the exploit of general {}", general->generalId);
    }
    for (const auto& piece : Document<data::EquipFile>().equipVoList) {
        RequireCount(piece->intensity, "the intensity of piece {}", piece->keyId);
    }
    const auto& fight = Document<data::FightFile>();
    for (const auto& hook : fight.hookVos.value()) {
        RequireCount(hook->durTime, "the time of the idle battle in chapter {}", hook->chapterId);
    }
    RequireCount(fight.autoPickupTime, "the time of automatic pick-up");
    RequireCount(Document<data::GeneralFile>().freeVisitNum, "the number of free visits");
    RequireCount(Document<data::PlayerFile>().natural, "the number of talent points");
}

template <class... Files>
void RequireLoadedWhole() {
    for (const std::string_view key : {Files::kKey...}) {
        // An entry named after the key with .damaged.1 added is the sign that the document was not
        // read whole.
        if (Instance<engine::KeyValueStore>().HasKey(fmt::format("{}.damaged.1", key))) {
            throw Error("the saved {} could not be read", key);
        }
    }
}

/// A minus between two numbers or after a word is a dash.
bool HasNegativeNumber(std::string_view text) {
    for (std::size_t minus = text.find('-'); minus < text.size(); minus = text.find('-', minus + 1)) {
        const char before = minus == 0 ? ' ' : text[minus - 1];
        const std::string_view after = text.substr(minus + 1);
        // "x-3" and "(-3" go on to the next test, while "5-3" stops here as a dash. A minus at the
        // very start counts as if a space stood before it.
        if (std::string_view(" x+/:(]").find(before) == std::string_view::npos || after.empty()) continue;
        // The number must follow directly, so "a - 3" is not negative; nan and inf catch broken
        // sums printed with a sign.
        if ((after[0] >= '0' && after[0] <= '9') || after.starts_with("nan") || after.starts_with("inf")) return true;
    }
    return false;
}

void AuditTexts() {
    for (Object* object : ShownObjects()) {
        if (object->As<engine::ui::TextField>() == nullptr || !HasNegativeNumber(object->Text())) continue;
        const std::string path = PathOf(*object);
        // Hits show their loss as a negative number, so texts under EcsHpHit are let through.
        const bool isDamage = path.find("EcsHpHit") != std::string::npos;
        if (!isDamage) throw Error("{} reads \"{}\"", path, PlainText(*object));
    }
}

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    // The first two fields are the total and the resident size in pages: 25,600 resident pages of
    // 4,096 bytes make 100 MiB. If the file cannot be read the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void Audit() {
    using namespace data;
    if (Instance<engine::KeyValueStore>().MovedAside()) throw Error("the store could not be read");
    RequireLoadedWhole<PlayerFile, GeneralFile, GuideFile, FightFile, ItemFile, TimeFile, EquipFile, TechnologyFile,
                       AchievementFile, FightFile3>();
    // The counts wait until the app is set up; texts are checked at any time.
    if (frame::App::Inst().inited) AuditCounts();
    AuditTexts();
}

std::string DescribeHoldings() {
    std::string text = Document<data::ItemFile>().Serialize() + Document<data::EquipFile>().Serialize() +
                       Document<data::TechnologyFile>().Serialize();
    for (const auto& general : Document<data::GeneralFile>().generalVos) {
        text += fmt::format(" general {}: level {}, exploit {}, pieces {};", general->generalId, general->level,
                            general->exploit, fmt::join(general->equipIdList, " "));
    }
    const auto& fight = Document<data::FightFile>();
    return text + fmt::format(" formation {}; {} levels cleared", fmt::join(fight.fightEcsFormation.value(), " "),
                              fight.levelCompleteVos.value().size());
}

std::string TakeCensus() {
    // hblkhd covers the large blocks that malloc maps directly and uordblks leaves out, so the
    // heap figure below is the sum of both.
    const auto heap = mallinfo2();
    // Null when no mirror is found in the scenes; the census then reports 0 entities.
    auto* mirror = Instance<engine::Scenes>().FindBehaviour<battle::EntityMirror>();
    return fmt::format("residentKiB {} heapKiB {} uiObjects {} sceneObjects {} entities {}", ResidentBytes() / kKiB,
                       (heap.uordblks + heap.hblkhd) / kKiB, Instance<engine::ui::Stage>().ObjectCount(),
                       Instance<engine::Scenes>().ObjectCount(),
                       mirror != nullptr ? mirror->Entities().EntityCount() : 0);
}

}  // namespace drive
