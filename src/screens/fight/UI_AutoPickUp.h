#pragma once

#include "screens/fight/UI_AutoPickUpBase.h"

namespace screens::fight {

/// Offers automatic pick-up, or tells how much of it is left.
class UI_AutoPickUp : public UI_AutoPickUpBase {
public:
    void ShowStateInfo();
};

}  // namespace screens::fight
