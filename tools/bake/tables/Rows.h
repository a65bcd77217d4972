#pragma once

#include <string_view>
#include <vector>

#include "bake/tables/Sources.h"
#include "engine/core/Error.h"
#include "tables/TableList.h"

namespace bake {

/// The rows of every table, while they are being put together.
template <class... TableClass>
class RowsOf : std::vector<typename TableClass::Record>... {
public:
    template <class Row>
    [[nodiscard]] std::vector<Row>& All() {
        return *this;
    }

    template <class Row>
    void Add(Row row) {
        All<Row>().push_back(std::move(row));
    }

    /// For the tables whose ids mean nothing: gives the row the next one.
    template <class Row>
    void AddNumbered(Row row) {
        row.Id = static_cast<int>(All<Row>().size()) + 1;
        Add(std::move(row));
    }

    /// Calls `visit(file, rows)` for each table.
    void ForEachTable(const auto& visit) {
        (visit(tables::FileName<TableClass>(), All<typename TableClass::Record>()), ...);
    }
};

using Rows = tables::WithEveryTable<RowsOf>;

/// The entry for a quality, a troop type, a slot or anything else that counts from 1.
template <class T>
[[nodiscard]] const T& Nth(const std::vector<T>& list, auto number, std::string_view what) {
    const int index = static_cast<int>(number) - 1;
    if (index < 0 || index >= std::ssize(list)) throw engine::Error("there is no {} {}", what, index + 1);
    return list[index];
}

/// A piece's place in the balance sheet's lists: its quality, or 5 for the piece of a suit.
[[nodiscard]] inline int GradeOf(const EquipmentSource& piece) {
    return piece.suit == tables::SuitId::None ? piece.quality : 5;
}

[[nodiscard]] inline tables::ItemID FragmentOf(const GeneralSource& general) {
    return static_cast<tables::ItemID>(100000 + general.id);
}

void AddCampaign(const Sources& sources, Rows& rows);
void AddEnemies(const Sources& sources, Rows& rows);
void AddEquipment(const Sources& sources, Rows& rows);
void AddGenerals(const Sources& sources, Rows& rows);
void AddTechnologies(const Sources& sources, Rows& rows);

}  // namespace bake
