#pragma once

#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// Draws a thin ink line round every model, which keeps the figures of a crowd apart and softens their edges. It works
/// on the finished pixels, so it costs the same for any number of models.
class InkPass {
public:
    explicit InkPass(int& drawCalls);

    /// Copies `source`, whose alpha holds the layers that `ModelPass` wrote, into the bound target of the same size.
    void Draw(const Target& source);

private:
    int& drawCalls_;
    Program program_;
    VertexArray layout_;
};

}  // namespace engine::gl
