/*
 * Turns the parsed layouts of UI packages into a plain model of the C++ classes to generate, with
 * their bases, headers and fields. Modeller works in two passes: it first indexes the components
 * of all packages by item URL, then models one package at a time, because a child or an "extends"
 * may refer to an item of another package. The index points into the package sources it was given,
 * so these must outlive it; ModelClasses keeps both for the length of one call. Mistakes in a
 * layout end the run with a MarkupError.
 */
#include "ui/classes/ClassModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::ui::Element;
using engine::ui::MarkupError;

TypeName ToolkitType(const Element& element) {
    static const std::map<std::string_view, std::string_view> kClasses{
        {"component", "Component"}, {"group", "Group"},           {"image", "Image"},
        {"loader", "Loader"},       {"movie", "MovieClip"},       {"graph", "Graph"},
        {"text", "TextField"},      {"input", "TextInput"},       {"list", "List"},
        {"label", "Label"},         {"button", "Button"},         {"progress", "ProgressBar"},
        {"slider", "Slider"},       {"controller", "Controller"}, {"transition", "Transition"},
        {"combo", "ComboBox"}};
    const auto found = kClasses.find(element.tag);
    if (found == kClasses.end()) throw MarkupError(element.Describe("is not an element of a component"));
    return {fmt::format("engine::ui::{}", found->second), fmt::format("engine/ui/{}.h", found->second)};
}

bool IsIdentifier(std::string_view name) {
    // The name must not be empty, since front() is read; AddFields checks that first. The casts
    // matter because the character functions are undefined for negative values.
    return std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

/// The parts of a widget written in place belong to that widget, not to the class around it.
bool IsWidgetPart(std::string_view name) {
    return name == "title" || name == "icon" || name == "bar" || name == "grip";
}

std::string NamespaceOf(const PackageSource& package) {
    // An explicit namespace wins; otherwise it is the first part of the code folder, so "app/bag"
    // gives "app".
    if (const std::string* space = package.root.Find("namespace")) return *space;
    return std::string(engine::ui::Split(package.root.Get("code"), '/').front());
}

class Modeller {
public:
    Modeller(const std::vector<PackageSource>& packages, fs::path src) : src_(std::move(src)) {
        for (const PackageSource& package : packages) {
            for (const Element& element : package.root.children) {
                if (element.IsComponent()) Index(package, element);
            }
        }
    }

    [[nodiscard]] PackageModel Model(const PackageSource& package) const {
        PackageModel model{package.name, std::string(package.root.Get("code")), NamespaceOf(package), {}};
        for (const Element& element : package.root.children) {
            if (!element.IsComponent()) continue;
            const std::string name(element.Get("name"));
            const std::string url = engine::ui::ItemUrl(package.name, name);
            // Cannot miss, as long as the package is one of those given to the constructor.
            const Item& item = items_.at(url);
            ClassModel type{name, url, item.type.header, item.handWritten, ToolkitType(element), {}};
            if (const std::string* id = element.Find("id")) {
                type.url = fmt::format("{}{}{}", engine::ui::kUrlScheme, package.root.Get("id"), *id);
            }
            // The fields are worked out for items that are not exported too, so that their
            // mistakes are reported, though only exported ones get a class.
            AddItemFields(element, type.fields, 0);
            if (item.exported) model.classes.push_back(std::move(type));
        }
        return model;
    }

private:
    struct Item {
        const Element* element = nullptr;
        // What a field that refers to this item is declared as: the item's own class if it is
        // exported, otherwise the plain toolkit class.
        TypeName type;
        bool exported = false;
        bool handWritten = false;
    };

    // Ends a chain of "extends" that leads back to itself, which would otherwise recurse without
    // end. An item may have up to 16 bases above it.
    static constexpr int kDeepestExtension = 16;

    void Index(const PackageSource& package, const Element& element) {
        Item item{&element, ToolkitType(element), element.Find("id") != nullptr || element.Get("export") == "true"};
        if (item.exported) {
            const std::string_view folder = package.root.Get("code");
            if (folder.empty())
                throw MarkupError(element.Describe("is exported, but package.xml names no code folder"));
            const std::string name = fmt::format("UI_{}", element.Get("name"));
            const std::optional<std::string> header = FindHeader(folder, name + ".h");
            // The class is called UI_ and the item's name whoever writes it; only the header
            // differs. A header found under src is used where it lies, otherwise the path is the
            // one the generator will write.
            item.handWritten = header.has_value();
            item.type = {fmt::format("{}::{}", NamespaceOf(package), name),
                         header.value_or(fmt::format("{}/{}.h", folder, name))};
        }
        items_[engine::ui::ItemUrl(package.name, element.Get("name"))] = item;
    }

    [[nodiscard]] std::optional<std::string> FindHeader(std::string_view folder, const std::string& file) const {
        // A folder that does not exist yet only means that nothing is written by hand, whereas the
        // iterator would throw on it.
        if (!fs::is_directory(src_ / folder)) return std::nullopt;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src_ / folder)) {
            if (entry.path().filename() == file) return entry.path().lexically_relative(src_).generic_string();
        }
        return std::nullopt;
    }

    [[nodiscard]] const Item& Referenced(const std::string& url, const Element& from) const {
        const auto found = items_.find(url);
        if (found == items_.end()) throw MarkupError(from.Describe(fmt::format("refers to no component: {}", url)));
        return found->second;
    }

    void AddItemFields(const Element& item, std::vector<FieldModel>& fields, int depth) const {
        if (depth > kDeepestExtension) throw MarkupError(item.Describe("extends itself"));
        if (const std::string* base = item.Find("extends")) {
            // The fields of the base go first into the same list, so a name that the item repeats
            // from its base is caught as a duplicate.
            AddItemFields(*Referenced(*base, item).element, fields, depth + 1);
        }
        AddFields(item, false, fields);
    }

    void AddFields(const Element& parent, bool inWidget, std::vector<FieldModel>& fields) const {
        for (const Element& child : parent.children) {
            // The tag of an instance is the URL of its item. The type is looked up before the
            // name, so an unknown element is refused even if it has no name.
            const TypeName type = child.IsInstance() ? Referenced(child.tag, child).type : ToolkitType(child);
            const std::string name(child.Get("name"));
            if (!name.empty() && !(inWidget && IsWidgetPart(name))) {
                if (!IsIdentifier(name)) throw MarkupError(child.Describe("has a name that cannot be a field"));
                if (std::ranges::find(fields, name, &FieldModel::name) != fields.end()) {
                    throw MarkupError(child.Describe("has a name that its component already uses"));
                }
                fields.push_back({name, type, Lookup(child, type)});
            }
            // Nested children land in the same flat list, so names must be unique over the whole
            // tree. Once inside a widget written in place, inWidget stays true all the way down.
            if (child.tag != "transition") AddFields(child, inWidget || child.IsComponent(), fields);
        }
    }

    static std::string Lookup(const Element& child, const TypeName& type) {
        if (child.tag == "controller") return "GetController";
        if (child.tag == "transition") return "GetTransition";
        // The text is put in front of ("name") in the generated code. Child gives a reference,
        // hence the ampersand that makes it fit the pointer field; the two getters are used as
        // they are.
        return fmt::format("&Child<{}>", type.name);
    }

    fs::path src_;
    std::map<std::string, Item> items_;
};

}  // namespace

std::vector<PackageModel> ModelClasses(const std::vector<PackageSource>& packages, const fs::path& src) {
    const Modeller modeller(packages, src);
    std::vector<PackageModel> models;
    for (const PackageSource& package : packages) {
        PackageModel model = modeller.Model(package);
        // A package without a code folder is still modelled, and so checked, but yields no
        // classes.
        if (!model.folder.empty()) models.push_back(std::move(model));
    }
    return models;
}

}  // namespace bake
