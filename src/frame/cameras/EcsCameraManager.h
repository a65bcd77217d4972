#pragma once

#include "frame/MonoSprite.h"

namespace frame {

/// Puts the battle camera at one position while a level runs, and at another the rest of the time.
class EcsCameraManager : public MonoSprite {
public:
    engine::Vector3 preparePosition{0};
    engine::Vector3 fightingPosition{0};

    static void Describe(auto& field) {
        field("preparePosition", &EcsCameraManager::preparePosition);
        field("fightingPosition", &EcsCameraManager::fightingPosition);
    }

protected:
    void OnStart() override;
    void DoRegistNotice(bool isRegist) override;

private:
    void LevelStart();
    void LevelComplete();

    bool isFighting_ = false;
};

}  // namespace frame
