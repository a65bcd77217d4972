#pragma once

namespace data {

/// A value object that is stored as ids and numbers, and finds its table rows again after it was read or built.
struct IDataVo {
    virtual ~IDataVo() = default;
    /// Links the rows and rebuilds what is derived from them. A row that does not exist leaves its link null.
    virtual void LoadInit() = 0;
};

}  // namespace data
