/*
 * Fills text templates with the model of one package and puts the results into a map from path to
 * contents; nothing is written to disk here. Each class gets a header of its own, while the bodies
 * of all classes and their registrations go into one source file. Other code uses the name
 * UI_<item>; if that class is written by hand, the generated one becomes its base, UI_<item>Base.
 */
#include "ui/classes/ClassWriter.h"

#include <fmt/format.h>

#include <set>

namespace bake {
namespace {

using fmt::arg;

// In these templates a doubled brace comes out as a single one, and single braces mark what fmt
// fills in.
constexpr std::string_view kFile = R"(// Generated from assets/ui/{package}; edit that instead.
{guard}
{includes}
namespace {space} {{
{body}
}}  // namespace {space}
)";

// UI_{item} is declared ahead because CreateInstance returns it even where this header only
// defines its base.
constexpr std::string_view kClass = R"(
class UI_{item};

class {name} : public {base} {{
public:
    static constexpr const char* URL = "{url}";
    static UI_{item}* CreateInstance();

{fields}
private:
    void BindFields() final;
}};
)";

constexpr std::string_view kBodies = R"(
UI_{item}* {name}::CreateInstance() {{
    return &engine::ui::Package::CreateObject("{package}", "{item}")->Cast<UI_{item}>();
}}

void {name}::BindFields() {{
{bindings}}}
)";

constexpr std::string_view kBinder = R"(
struct {}Binder {{
    /// Registers the class of every item of the package.
    static void BindAll();
}};
)";

std::string File(const PackageModel& package, bool header, const std::set<std::string>& includes,
                 const std::string& body) {
    std::string lines;
    // The set drops repeated headers and sorts the rest, so the same model gives the same text on
    // each run.
    for (const std::string& include : includes) lines += fmt::format("#include \"{}\"\n", include);
    return fmt::format(kFile, arg("package", package.name), arg("guard", header ? "#pragma once\n" : ""),
                       arg("includes", lines), arg("space", package.space), arg("body", body));
}

std::string GeneratedName(const ClassModel& type) {
    return fmt::format("UI_{}{}", type.item, type.handWritten ? "Base" : "");
}

std::string Header(const PackageModel& package, const ClassModel& type) {
    std::set<std::string> includes{type.base.header};
    std::string fields;
    for (const FieldModel& field : type.fields) {
        includes.insert(field.type.header);
        fields += fmt::format("    {}* {} = nullptr;\n", field.type.name, field.name);
    }
    return File(package, true, includes,
                fmt::format(kClass, arg("item", type.item), arg("name", GeneratedName(type)),
                            arg("base", type.base.name), arg("url", type.url), arg("fields", fields)));
}

std::string Bodies(const PackageModel& package, const ClassModel& type) {
    std::string bindings;
    // A controller named "tab" becomes the line tab = GetController("tab");
    for (const FieldModel& field : type.fields)
        bindings += fmt::format("    {0} = {1}(\"{0}\");\n", field.name, field.lookup);
    return fmt::format(kBodies, arg("item", type.item), arg("name", GeneratedName(type)), arg("package", package.name),
                       arg("bindings", bindings));
}

}  // namespace

void WriteClasses(const PackageModel& package, GeneratedFiles& files) {
    const std::string binder = fmt::format("{}/{}Binder.h", package.folder, package.name);
    files[binder] = File(package, true, {}, fmt::format(kBinder, package.name));

    std::set<std::string> includes{binder, "engine/ui/Package.h"};
    std::string bodies;
    std::string registrations;
    for (const ClassModel& type : package.classes) {
        files[fmt::format("{}/{}.h", package.folder, GeneratedName(type))] = Header(package, type);
        // This is the header of UI_<item> itself, perhaps a hand-written one: the bodies cast to
        // that class and the binder registers it, so its base alone would not do.
        includes.insert(type.header);
        bodies += Bodies(package, type);
        registrations += fmt::format("    engine::ui::Package::RegisterClass<UI_{0}>(UI_{0}::URL);\n", type.item);
    }
    bodies += fmt::format("\nvoid {}Binder::BindAll() {{\n{}}}\n", package.name, registrations);
    files[package.name + "Binder.cpp"] = File(package, false, includes, bodies);
}

}  // namespace bake
