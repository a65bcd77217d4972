/*
 * Moves save documents between memory and the key-value store as JSON. Saving runs Serialize and
 * then Store; loading parses the stored text into a new document and registers it in place of the
 * current one. A pointer fetched from DataFileManager before a load or reset may therefore still
 * hold the replaced document.
 */
#include "data/files/SaveFiles.h"

#include "data/files/DataFileManager.h"
#include "data/files/SaveJson.h"
#include "data/values/AchievementVo.h"
#include "data/values/BigWeaponVo.h"
#include "data/values/GeneralStudyVo.h"
#include "data/values/GeneralVo.h"
#include "data/values/HookVo.h"
#include "data/values/ItemVo.h"
#include "data/values/LevelCompleteVo.h"
#include "data/values/TechnologyVo.h"
#include "data/values/UnlockTechnologyVo.h"
#include "engine/core/Instance.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/LogUtl.h"

namespace data {

namespace {

engine::KeyValueStore& TheStore() {
    return engine::Instance<engine::KeyValueStore>();
}

}  // namespace

template <class Document>
std::string SaveDocument<Document>::Serialize() const {
    SaveJson::Writer writer;
    writer.Write(static_cast<const Document&>(*this));
    // A member is not moved out by a plain return, so without std::move the whole text would be
    // copied.
    return std::move(writer.text);
}

template <class Document>
void SaveDocument<Document>::Store(const std::string& text) const {
    TheStore().SetString(Key(), text);
    if (Document::kLogsText) frame::LogUtl::LogFile(text);
}

template <class Document>
void SaveDocument<Document>::LoadFile() {
    const std::string text = TheStore().GetString(Key());
    if (text.empty()) return;
    if (Document::kLogsText) frame::LogUtl::LogFile(text);

    const engine::JsonDocument json(text);
    if (json.Root().IsNull()) return;
    std::shared_ptr<Document> loaded;
    // Reading fills a separate object, so an error thrown here leaves the registered document as
    // it was.
    SaveJson::Reader::Read(json.Root(), loaded);
    DataFileManager::Inst().RegistFile(std::move(loaded));  // Last, since it may be the end of this object.
}

template <class Document>
void SaveDocument<Document>::ResetFile() {
    // Key() is needed before RegistFile, which may release the last pointer to this object.
    TheStore().SetString(Key(), "");
    DataFileManager::Inst().RegistFile(std::make_shared<Document>());
}

// Touches neither store nor registry, so pointers to this document stay valid and the cleared
// flags reach the store with the next save.
void PlayerFile::ResetFile() {
    for (const AchievementPtr& achievement : achievementVoList) achievement->isNew = false;
}

// The template bodies are visible only here, so a document without a line in this list would not
// link.
template class SaveDocument<PlayerFile>;
template class SaveDocument<GeneralFile>;
template class SaveDocument<GuideFile>;
template class SaveDocument<FightFile>;
template class SaveDocument<ItemFile>;
template class SaveDocument<TimeFile>;
template class SaveDocument<EquipFile>;
template class SaveDocument<TechnologyFile>;
template class SaveDocument<AchievementFile>;
template class SaveDocument<FightFile3>;

}  // namespace data
