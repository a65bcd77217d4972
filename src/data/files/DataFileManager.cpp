#include "data/files/DataFileManager.h"

#include <tuple>
#include <utility>

#include "data/Neighbours.h"
#include "data/Rows.h"
#include "data/files/SaveFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/LogUtl.h"

namespace data {

namespace {

constexpr auto kDamagedSaveText = tables::LanID::ID_1010020;
constexpr auto kSaveFailedText = tables::LanID::ID_1010021;

engine::KeyValueStore& Store() {
    return engine::Instance<engine::KeyValueStore>();
}

template <class... Documents>
void RegistDefaults(DataFileManager& manager) {
    (manager.RegistFile(std::make_shared<Documents>()), ...);
}

bool Commit(const std::vector<std::shared_ptr<IFile>>& files) {
    // Every text comes first: were half of them in the store, the next flush by anyone would commit a mixed save.
    std::vector<std::string> texts;
    texts.reserve(files.size());
    try {
        for (const auto& file : files) texts.push_back(file->Serialize());
    } catch (const engine::Error& error) {
        engine::LogError(error.what());
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) files[i]->Store(texts[i]);
    return Store().Flush();
}

}  // namespace

void DataFileManager::InitData() {
    if (isInit_) return;
    RegistDefaults<PlayerFile, GeneralFile, GuideFile, FightFile, ItemFile, TimeFile, EquipFile, TechnologyFile,
                   AchievementFile, FightFile3>(*this);
    LoadFile();
    isInit_ = true;
}

void DataFileManager::LoadFile() {
    std::ignore = Tables();  // Reading looks rows up, and a broken table must not pass for a broken save.
    int index = 0;
    for (const auto& file : fileDic_.Snapshot()) {
        try {
            file->LoadFile();
        } catch (const engine::Error& error) {
            SetAside(*file, error.what());
        }
        frame::LogUtl::Log(fmt::format("loadFile index: {}", index++));
    }
}

void DataFileManager::SetAside(IFile& file, const std::string& reason) {
    std::string sideKey;
    for (int n = 1; sideKey.empty() || Store().HasKey(sideKey); ++n)
        sideKey = fmt::format("{}.damaged.{}", file.Key(), n);
    engine::LogError(fmt::format("{} cannot be read, and is kept as {}: {}", file.Key(), sideKey, reason));

    Store().SetString(sideKey, Store().GetString(file.Key()));
    Store().SetString(file.Key(), "");
    // At once, so that the next start does not find the same damage. If it fails, both wait for the next save.
    std::ignore = Store().Flush();
    hasUntoldDamage_ = true;
}

void DataFileManager::TellOfDamage() {
    if (std::exchange(hasUntoldDamage_, false)) ShowToast(kDamagedSaveText);
}

bool DataFileManager::SaveFile() {
    if (!Commit(fileDic_.Snapshot())) {
        engine::LogError("The game was not saved; the previous save stands.");
        ShowToast(kSaveFailedText);
        return false;
    }
    frame::LogUtl::LogFramework("SaveFile Complete!", frame::LogUtl::LogType::Blue);
    return true;
}

void DataFileManager::ResetFile() {
    for (const auto& file : fileDic_.Snapshot()) file->ResetFile();
}

void DataFileManager::DeleteFile() {
    Store().DeleteAll();
    isInit_ = false;
}

}  // namespace data
