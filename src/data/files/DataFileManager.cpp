#include "data/files/DataFileManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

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
struct DocumentList {
    static void RegistDefaults(DataFileManager& manager) { (manager.RegistFile(std::make_shared<Documents>()), ...); }

    static constexpr std::array kKeys{Documents::kKey...};
};

using Documents = DocumentList<PlayerFile, GeneralFile, GuideFile, FightFile, ItemFile, TimeFile, EquipFile,
                               TechnologyFile, AchievementFile, FightFile3>;

constexpr std::string_view kSideInfix = ".damaged.";

std::string SideKey(std::string_view key, int number) {
    return fmt::format("{}{}{}", key, kSideInfix, number);
}

/// What a key holds: the store keeps numbers as well as texts.
using Held = std::variant<std::string, int>;

/// Whether `key` is one that `SetAside` writes: a document's name, ".damaged." and a number from 1 on.
bool IsSideKey(std::string_view key) {
    return std::ranges::any_of(Documents::kKeys, [&](std::string_view document) {
        if (!key.starts_with(document) || !key.substr(document.size()).starts_with(kSideInfix)) return false;
        const std::string_view number = key.substr(document.size() + kSideInfix.size());
        return !number.empty() && number.front() != '0' &&
               std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    });
}

Held Read(std::string_view key) {
    if (Store().HoldsInt(key)) return Store().GetInt(key);
    return Store().GetString(key);
}

void Write(std::string_view key, const Held& value) {
    if (const int* number = std::get_if<int>(&value)) {
        Store().SetInt(key, *number);
    } else {
        Store().SetString(key, std::get<std::string>(value));
    }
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
    Documents::RegistDefaults(*this);
    LoadFile();
    isInit_ = true;
}

void DataFileManager::LoadFile() {
    std::ignore = Tables();  // Reading looks rows up, and a broken table must not pass for a broken save.
    int index = 0;
    for (const auto& file : fileDic_.Snapshot()) {
        Load(*file);
        frame::LogUtl::Log(fmt::format("loadFile index: {}", index++));
    }
}

void DataFileManager::Load(IFile& file) {
    const std::string_view key = file.Key();
    if (Store().HoldsInt(key))
        return SetAside(key, fmt::format("it is the number {}, not a text", Store().GetInt(key)), "");
    // A few bad bytes, as in a name, must not cost the whole document. The document reads its text from the store, so
    // the mended text stands there while it loads, and what was stored is back in its place before it is kept.
    const std::string text = Store().GetString(key);
    const std::optional<std::string> mended = engine::MendUtf8(text);
    if (mended) Store().SetString(key, *mended);
    try {
        file.LoadFile();
    } catch (const engine::Error& error) {
        if (mended) Store().SetString(key, text);
        return SetAside(key, error.what(), "");
    }
    if (!mended) return;
    Store().SetString(key, text);
    SetAside(key, "bytes that are not UTF-8 are read as U+FFFD", *mended);
}

void DataFileManager::SetAside(std::string_view key, std::string_view reason, const std::string& replacement) {
    std::string sideKey;
    for (int n = 1; sideKey.empty() || Store().HasKey(sideKey); ++n) sideKey = SideKey(key, n);
    engine::LogError(fmt::format("{} is damaged, and what was stored is kept as {}: {}", key, sideKey, reason));

    Write(sideKey, Read(key));
    Store().SetString(key, replacement);
    // At once, so that the next start does not find the same damage. If it fails, both wait for the next save.
    std::ignore = Store().Flush();
    hasUntoldDamage_ = true;
}

void DataFileManager::DeleteAllBut(std::string_view key) {
    for (const std::string& name : Store().Keys()) {
        if (name != key && !IsSideKey(name)) Store().DeleteKey(name);
    }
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
