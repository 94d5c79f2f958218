#pragma once

namespace engine {

/// The passes of one camera, in the order they are drawn.
enum class RenderPass { Opaque, Ball, Transparent, Sprite };

inline const char* RenderPassName(RenderPass p) {
    switch (p) {
        case RenderPass::Opaque:
            return "opaque";
        case RenderPass::Ball:
            return "ball";
        case RenderPass::Transparent:
            return "transparent";
        case RenderPass::Sprite:
            return "sprite";
    }
    return "?";
}

}  // namespace engine
