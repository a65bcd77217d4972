/*
 * Plans one step that reads the JSON sources, gathers the rows of every table in memory and writes
 * a file per table. Hand-written rows and texts go in first, then the Add functions derive further
 * rows from the shared Sources. Nothing is written until all of them are done, so an error thrown
 * on the way leaves the output of this step unstarted.
 */
#include "bake/tables/Tables.h"

#include <algorithm>
#include <map>

#include "bake/tables/Rows.h"
#include "engine/core/JsonFields.h"
#include "tables/RecordJson.h"

namespace bake {

namespace {

template <class T>
void ReadFile(const Path& path, T& value) {
    engine::AtPlace(path.filename().string(), [&] {
        tables::ReadValue<tables::Keys::Optional>(engine::JsonDocument(ReadSource(path)).Root(), value);
    });
}

Sources ReadSources(const Path& folder) {
    Sources sources;
    ReadFile(folder / "balance.json", sources.balance);
    ReadFile(folder / "campaign.json", sources.campaign);
    ReadFile(folder / "enemies.json", sources.enemies);
    ReadFile(folder / "generals.json", sources.generals);
    ReadFile(folder / "equipment.json", sources.equipment);
    ReadFile(folder / "technologies.json", sources.technologies);
    return sources;
}

/// Each file of rows/ starts the table that it is named after.
void AddWrittenRows(const std::vector<Path>& files, Rows& rows) {
    for (const Path& file : files) {
        bool isTable = false;
        // ForEachTable visits every table and cannot be stopped, so the return skips just one
        // table and the flag carries the result out.
        rows.ForEachTable([&](const std::string& name, auto& list) {
            if (file.stem() != name) return;
            ReadFile(file, list);
            isTable = true;
        });
        if (!isTable) throw engine::Error("rows/{} is not named after a table", file.filename().string());
    }
}

void AddLanguage(const std::vector<Path>& files, Rows& rows) {
    // Shared by all the files, so that an id used twice is caught across files as well as within
    // one.
    std::map<int, std::string> fileOf;
    for (const Path& file : files) {
        const std::string name = "language/" + file.filename().string();
        engine::AtPlace(name, [&] {
            const engine::JsonDocument texts(ReadSource(file));
            for (const auto& [key, text] : texts.Root().Members()) {
                // JSON keys are strings; parsing the key as a document of its own turns "12" into
                // the number 12.
                const int id = engine::JsonDocument(key).Root().AsInt();
                // A failed emplace keeps the earlier entry, so the message can name the file that
                // had the id first.
                if (!fileOf.emplace(id, name).second) throw engine::Error("{} is in {} already", id, fileOf[id]);
                rows.Add(tables::LanguageDicVo{static_cast<tables::LanID>(id), text.AsString()});
            }
        });
    }
    // Makes the order of the rows independent of how the texts are divided among files.
    std::ranges::sort(rows.All<tables::LanguageDicVo>(), {}, &tables::LanguageDicVo::Id);
}

/// One row to a line, so that two packages can be compared.
void WriteTables(Rows& rows, Output& output) {
    rows.ForEachTable([&](const std::string& name, const auto& list) {
        std::string text;
        // The separator goes in front of each row, and text is empty only before the first, so no
        // comma trails. A table without rows becomes a pair of brackets on two lines.
        for (const auto& row : list) text.append(text.empty() ? "\n" : ",\n").append(tables::ToJson(row));
        output.Write("Dictionary/" + name + ".json", "[" + text + "\n]\n");
    });
}

}  // namespace

void PlanTables(Plan& plan) {
    plan.Add({.name = "tables",
              .inputs = plan.Sources("tables", ".json"),
              .run = [folder = plan.Source("tables"), written = plan.Sources("tables/rows", ".json"),
                      language = plan.Sources("tables/language", ".json")](Output& output) {
                  const Sources sources = ReadSources(folder);
                  Rows rows;
                  // Comes before the derived rows because AddNumbered counts what is already
                  // there: after three written rows the next id is 4.
                  AddWrittenRows(written, rows);
                  AddLanguage(language, rows);
                  AddTechnologies(sources, rows);
                  AddGenerals(sources, rows);
                  AddEquipment(sources, rows);
                  AddEnemies(sources, rows);
                  AddCampaign(sources, rows);
                  WriteTables(rows, output);
              }});
}

}  // namespace bake
