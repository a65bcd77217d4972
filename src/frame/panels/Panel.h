#pragma once

#include "frame/notices/INotice.h"
#include "frame/panels/IContainer.h"
#include "frame/panels/IListener.h"

namespace frame {

/// The three roles that nearly every panel has: `class UI_BagMain : public UI_BagMainBase, public frame::Panel`.
class Panel : public IContainer, public INotice, public IListener {};

}  // namespace frame
