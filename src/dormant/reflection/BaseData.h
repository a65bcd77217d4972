#pragma once

#include <map>
#include <string>
#include <vector>

#include "dormant/reflection/Reflected.h"
#include "engine/core/Callback.h"

namespace dormant {

/// A bag of named values that tells of their changes. A subclass exposes a property for every name that it stores.
class BaseData : public Reflected {
public:
    using call = engine::Callback<const Value&>;

    BaseData();

    /// A callback that is bound already keeps its place. With `nowCall` it gets the present value at once.
    void Bind(const std::string& propertyName, const call& callback, bool nowCall = false);
    void UnBind(const std::string& propertyName, const call& callback);

    virtual void RecoverData() {}
    virtual void SaveData() {}
    /// Writes the exposed fields as JSON to `fileName` + ".txt" in the data folder: numbers, flags, texts, lists of
    /// those and exposed objects. Throws `Error`, and keeps the old file, when that fails or the name would leave the
    /// folder.
    void SaveDataToLocal(const std::string& fileName) const;

protected:
    /// Calls the bound callbacks, unless the value is the very same as before and `nowNotice` is false.
    void SetProperty(const std::string& propertyName, const Value& value, bool nowNotice = false);
    /// The stored value as the type of the exposed property. Throws `Error` when there is no such property.
    [[nodiscard]] virtual Value GetProperty(const std::string& propertyName) const;

private:
    std::string fileAddress;  ///< {0} stands for the file's name.
    std::map<std::string, std::vector<call>> bindDic;
    std::map<std::string, Value> dataDic;
};

}  // namespace dormant
