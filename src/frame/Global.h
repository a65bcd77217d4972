#pragma once

#include "frame/MonoSingleton.h"

namespace frame {

/// An object named "Global" that survives scenes, made on first use.
class Global : public engine::Behaviour {
public:
    static Global& instance() { return FindOrCreateBehaviour<Global>(); }
    void DoSomething() {}
};

}  // namespace frame
