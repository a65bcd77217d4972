#pragma once

#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// Lays a picture that was drawn apart, premultiplied and with its coverage in alpha, over the bound target of the
/// same size, as if what it holds had been drawn there. Scissoring is the caller's.
class LayerPass {
public:
    explicit LayerPass(int& drawCalls);

    void Draw(const Target& layer);

private:
    int& drawCalls_;
    Program program_;
    VertexArray layout_;
};

}  // namespace engine::gl
