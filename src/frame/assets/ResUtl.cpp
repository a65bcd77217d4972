/*
 * Hands out scene objects copied from templates, and keeps the returned ones in stacks, one for
 * each template address, for reuse. The skill, unit and other variants turn a name into an address
 * and go through GetModel and ReturnModel, so a copy is found again only under the folder and name
 * it came back with. Buildings are instantiated directly and bypass the stacks, while materials
 * and behaviour trees come straight from ResManager.
 */
#include "frame/assets/ResUtl.h"

#include <charconv>
#include <unordered_map>

#include "frame/LogUtl.h"
#include "frame/assets/ResManager.h"

namespace frame::ResUtl {

using engine::SceneObject;

namespace {

constexpr std::string_view kSkillFolder = "Skills";
constexpr std::string_view kUnitFolder = "Units/Model";
constexpr std::string_view kOtherFolder = "Other";

// Holds handles rather than plain pointers, because a pooled object can vanish with its scene;
// GetModel drops those that have become null.
struct Pools {
    std::unordered_map<std::string, std::vector<engine::Handle<SceneObject>>> modelDic;
};

auto& ModelDic() {
    return engine::Instance<Pools>().modelDic;
}

// Turns the null of a missing template into an exception, so that callers can rely on the
// reference.
SceneObject& Instantiate(const std::string& address, SceneObject* parent) {
    const auto source = ResManager::Inst().LoadAssetSync<engine::ObjectTemplate>(address);
    if (!source) throw engine::Error("There is no object template {}.", address);
    return engine::Instance<engine::Scenes>().Instantiate(*source, parent);
}

// The first number becomes x and the second z, while y stays 0: "2;3" gives (2, 0, 3). A lone "2"
// throws, as the second part is then empty, and so does "2; 3", since from_chars skips no spaces.
engine::Vector3 ParseOffset(const std::string& offsetStr) {
    engine::Vector3 offset(0);
    if (offsetStr.empty()) return offset;

    std::string_view rest = offsetStr;
    for (float* coordinate : {&offset.x, &offset.z}) {
        const std::string_view part = rest.substr(0, rest.find(';'));
        const auto parsed = std::from_chars(part.data(), part.data() + part.size(), *coordinate);
        // The pointer check rejects a part that only begins with a number, such as "2x".
        if (parsed.ec != std::errc() || parsed.ptr != part.data() + part.size()) {
            throw engine::Error("\"{}\" is not an offset such as \"2;3\".", offsetStr);
        }
        // The extra 1 drops the semicolon; the minimum keeps the cut within the text when no
        // semicolon follows.
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
    }
    return offset;
}

}  // namespace

SceneObject& GetModel(const std::string& name, const std::string& address) {
    SceneObject* model = nullptr;
    // The pop also runs after the pass that finds a model, so the copy handed out leaves the
    // stack. With a live copy below a vanished one, the first pass drops the null and the second
    // takes the live copy.
    for (auto& pool = ModelDic()[address]; model == nullptr && !pool.empty(); pool.pop_back())
        model = pool.back().Get();
    if (model == nullptr) model = &Instantiate(address, nullptr);
    model->name = name;
    model->SetActive(true);
    return *model;
}

SceneObject& GetSkillModel(const std::string& name) {
    return GetModel(name, ResManager::TemplateAddress(kSkillFolder, name));
}

SceneObject& GetUnitModel(const std::string& name) {
    return GetModel(name, ResManager::TemplateAddress(kUnitFolder, name));
}

SceneObject& GetOtherModel(const std::string& name) {
    return GetModel(name, ResManager::TemplateAddress(kOtherFolder, name));
}

// Without an address the model is left as it was, still active and in place. Returning a copy
// twice would stack two handles to it, and two takers would then share one object.
void ReturnModel(const std::string& address, SceneObject& model) {
    if (address.empty()) {
        LogUtl::LogWarning("\"" + model.name + "\" was returned to the pool without an asset path.");
        return;
    }
    ModelDic()[address].emplace_back(&model);
    model.SetParent(nullptr);
    model.SetActive(false);
}

void ReturnSkillModel(const std::string& name, SceneObject& model) {
    ReturnModel(ResManager::TemplateAddress(kSkillFolder, name), model);
}

void ReturnUnitModel(const std::string& name, SceneObject& model) {
    ReturnModel(ResManager::TemplateAddress(kUnitFolder, name), model);
}

void ReturnOtherModel(const std::string& name, SceneObject& model) {
    ReturnModel(ResManager::TemplateAddress(kOtherFolder, name), model);
}

void ResetModelPool() {
    ModelDic().clear();
}

SceneObject& CreateBuildModel(const std::string& name, SceneObject* parent, const std::string& offsetStr, float scale) {
    // Parsed before anything is instantiated, so a malformed offset throws without leaving a stray
    // building in the scene.
    const engine::Vector3 offset = ParseOffset(offsetStr);
    SceneObject& building = Instantiate(ResManager::TemplateAddress("Build", name), parent);
    building.localPosition = offset;
    building.localScale = engine::Vector3(scale);
    return building;
}

std::shared_ptr<const Material> GetUnitMaterial(const std::string& name) {
    return ResManager::Inst().LoadAssetSync<Material>(ResManager::TemplateAddress("Units/Materials", name, ".mat"));
}

std::shared_ptr<const BehaviorTree> LoadBehaviorTree(const std::string& behaviorTreeName) {
    return ResManager::Inst().LoadAssetSync<BehaviorTree>("Assets/AssetBundles/BehaviorTree/" + behaviorTreeName +
                                                          ".asset");
}

}  // namespace frame::ResUtl
