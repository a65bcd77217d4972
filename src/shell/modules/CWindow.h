#pragma once

#include "shell/modules/CModule.h"

namespace shell {

/// A module whose panel pops up and shrinks away.
class CWindow : public CModule {
public:
    float showScale = 1;

    void ShowEffect() override;
    void ShowNoEffect();
    void HideEffect() override;
};

}  // namespace shell
