/*
 * Keeps values by name, notifies callbacks when they are set, and writes an object's exposed
 * fields as JSON. Stored values and exposed fields are separate: `SetProperty` and `GetProperty`
 * work on the store, while saving reads only the fields that the type lists.
 */
#include "dormant/reflection/BaseData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "dormant/DataFolder.h"
#include "dormant/reflection/ReflexUtl.h"
#include "engine/platform/Files.h"
#include "frame/utils/ReplaceUtl.h"

namespace dormant {

namespace {

using Json = nlohmann::ordered_json;

/// Objects below this are left out, since they may form a ring.
constexpr int kDeepestObject = 8;

// Leaves `json` null when the value is neither a `T` nor a list of them, which lets the caller try
// one type after another. An empty list becomes [] and counts as written.
template <class T>
bool Write(const Value& value, Json& json) {
    if (const auto* one = value.If<T>()) json = *one;
    if (const auto* list = value.If<std::vector<T>>()) json = *list;
    return !json.is_null();
}

Json FieldsOf(const Reflected& object, int depth) {
    Json fields = Json::object();
    for (const Type::Member& field : object.GetType().fields) {
        const Value value = field.get(object);
        if (Json json; Write<int>(value, json) || Write<std::int64_t>(value, json) || Write<float>(value, json) ||
                       Write<double>(value, json) || Write<bool>(value, json) || Write<std::string>(value, json)) {
            fields[field.name] = std::move(json);
        } else if (const auto inner = value.Object(); inner && depth < kDeepestObject) {
            fields[field.name] = FieldsOf(*inner, depth + 1);
        }
    }
    return fields;
}

}  // namespace

BaseData::BaseData() : fileAddress(frame::App::saveDataPath().string() + "/{0}.txt") {}

void BaseData::Bind(const std::string& propertyName, const call& callback, bool nowCall) {
    std::vector<call>& bound = bindDic[propertyName];
    std::erase_if(bound, [](const call& other) { return !other; });
    if (std::ranges::find(bound, callback) == bound.end()) bound.push_back(callback);
    // The callback is bound by now, so it stays bound even if `GetProperty` throws for a name that
    // is not exposed.
    if (nowCall) callback(GetProperty(propertyName));
}

void BaseData::UnBind(const std::string& propertyName, const call& callback) {
    std::erase(bindDic[propertyName], callback);
}

void BaseData::SetProperty(const std::string& propertyName, const Value& value, bool nowNotice) {
    // Stored before anyone is told, so a callback that reads the property gets the new value.
    const Value old = std::exchange(dataDic[propertyName], value);
    if (old.IsSame(value) && !nowNotice) return;
    // Runs over a copy, because a callback may bind or unbind while the loop is running. One that
    // is unbound meanwhile is still called this time.
    for (const call& callback : std::vector(bindDic[propertyName])) callback(value);
}

Value BaseData::GetProperty(const std::string& propertyName) const {
    const Type::Member* property = GetType().Property(propertyName);
    if (property == nullptr) throw engine::Error("{} has no property {}.", GetType().fullName, propertyName);
    const auto stored = dataDic.find(propertyName);
    // A name that was not set yet yields an empty `Value`, converted to the property's type.
    return ReflexUtl::ChangeValueType(stored != dataDic.end() ? stored->second : Value(), property->type);
}

void BaseData::SaveDataToLocal(const std::string& fileName) const {
    const std::filesystem::path file = frame::ReplaceUtl::Replace(fileAddress, fileName);
    // The path from the template must equal the checked path inside the data folder, so "hero" has
    // to lead to "hero.txt" there.
    if (file != engine::PathInside(DataFolder(), fileName + ".txt")) {
        throw engine::Error("The file {} is not in the data folder.", file.string());
    }
    // Compact JSON on one line. Invalid UTF-8 in a text is replaced, where the default handler
    // would throw.
    engine::WriteFileDurably(file, FieldsOf(*this, 0).dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace dormant
