/*
 * Queues two plain copies: a system font, and the licence from the assets.
 */
#include "bake/fonts/Fonts.h"

namespace bake {

void PlanFonts(Plan& plan) {
    plan.Copy("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", "Fonts/Default.ttf");
    plan.Copy(plan.Source("fonts/LICENSE.txt"), "Fonts/LICENSE.txt");
}

}  // namespace bake
