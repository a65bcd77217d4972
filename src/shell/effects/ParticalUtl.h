#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Component.h"
#include "engine/ui/Graph.h"

namespace shell {

/// Lends a scene object to a holder in the UI.
class ParticalWrapper {
public:
    void Host(engine::SceneObject& object, engine::ui::Graph& holder);
    /// Gives the object back to the world.
    void Clear();

private:
    engine::Handle<engine::ui::Graph> holder_;
};

/// One effect that shows in the UI.
struct ParticalVo {
    std::string particalName;
    std::unique_ptr<ParticalWrapper> wrapper;
    engine::Handle<engine::SceneObject> particel;
    engine::Handle<engine::ParticleSystem> particleSystem;
    engine::Vector3 particalInitScale{1};
    engine::Handle<engine::ui::Graph> holder;
    engine::Callback<ParticalVo&> call;  ///< Called when it is taken back.
    std::any callArgs;                   ///< The caller's own; it outlasts `Reset`.
    bool needDestory = false;            ///< The object is destroyed afterwards, not pooled.

    void Reset();
};

/// Shows the battle's particle effects in the UI, and pools what that takes. A null parent stands for the UI root.
/// An unknown effect throws `Error`.
class ParticalUtl : public engine::Trackable {
public:
    using Record = std::shared_ptr<ParticalVo>;

    /// Shows until `RecoverToPool`.
    Record ShowPartical(const std::string& particalName, engine::Vector2 startPoint, engine::ui::Component* parent);
    /// Shows until `HidePartical`.
    Record ShowParticalAlways(const std::string& particalName, engine::Vector2 startPoint,
                              engine::ui::Component* parent, bool needDestory = false);
    /// Shows until it has played, and at most half a second more.
    Record ShowParticalAutoHide(const std::string& particalName, engine::Vector2 startPoint,
                                engine::ui::Component* parent, bool needDestory = false);
    /// Flies it along a curve in `dur` seconds, and then calls back and takes it back.
    Record FlyPartical(const std::string& particalName, engine::Vector2 startPoint, engine::Vector2 endPoint, float dur,
                       engine::ui::Component* parent, engine::Callback<ParticalVo&> flyCall = {},
                       std::any callArgs = {});

    /// Only for an effect of `ShowParticalAlways`.
    void HidePartical(const Record& particalFlyVo);
    /// Calls the record's callback, takes its parts back and resets it. A second time does nothing.
    void RecoverToPool(Record particalFlyVo);
    /// The pools are never emptied.
    void RecoverPartical() {}
    /// Takes back the effects of `ShowParticalAutoHide` that have played.
    void CheckTime();
    void ParticalFlyComplete(engine::ui::Tween& tweener);

    /// Each gives the one that came back last, or a new one.
    [[nodiscard]] engine::SceneObject& GetPartical(const std::string& particalName);
    [[nodiscard]] std::unique_ptr<ParticalWrapper> GetWrapper();
    [[nodiscard]] engine::ui::Graph& GetGraph();

private:
    void RecoverObject(const ParticalVo& record);

    std::vector<Record> flyList_;
    std::vector<Record> showList_;
    std::vector<Record> autoCheckList_;
    std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>> particalPool_;
    std::vector<std::unique_ptr<ParticalWrapper>> wrapperList_;
    std::vector<engine::ui::Graph*> graphList_;
};

}  // namespace shell
