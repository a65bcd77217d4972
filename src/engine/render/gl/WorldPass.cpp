/*
 * Draws the world in layers from one render queue that drawables fill. Scenery goes into a cached
 * backdrop, which is redrawn when its key or size changes and is otherwise just copied with its
 * depth. Shadows and models are then tested against that depth. When there are models, they go to
 * a separate target first, so that the ink pass can read their layers from alpha on the way to the
 * final one. Other effects come last, with depth testing off.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/Model.h"
#include "engine/render/Sun.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace engine::gl {
namespace {

constexpr int kBackdropSamples = 2;  // Along each axis.
// Premultiplied: at the disc's full coverage the ground keeps 58% of its colour and gains this
// faint blue.
constexpr Vector4 kShadowLight{0.03f, 0.04f, 0.05f, 0.42f};
constexpr float kShadowShift = 0.7f;  // Away from the sun, in radii.

std::shared_ptr<Texture> SoftDisc() {
    constexpr int kSize = 16;
    Bitmap disc(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1 to 1 along both axes. Pixel (7, 7) lies about 0.09
            // from the middle and is opaque; corner (0, 0) lies about 1.33 away and is clear.
            const float distance = glm::length((Vector2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f);
            std::fill_n(disc.At(x, y), 3, 255);
            disc.At(x, y)[3] = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.55f, 1.0f, distance)));
        }
    }
    return Texture::FromBitmap(std::move(disc));
}

void Gather(Drawable& drawable, RenderQueue& queue) {
    Guarded([&] { drawable.Submit(queue); });
}

}  // namespace

WorldPass::WorldPass(QuadPass& quads, int& drawCalls)
    : quads_(quads), models_(drawCalls), ink_(drawCalls), shadow_(SoftDisc()) {}

void WorldPass::Draw(const Camera& camera, const Target& target, const std::function<void()>& besides) {
    const Quaternion rotation = camera.Object().Rotation();
    queue_.Begin(rotation * kRight, rotation * kUp);
    Instance<Scenes>().ForEach<Drawable>([&](Drawable& drawable) {
        if (!drawable.IsHosted()) Gather(drawable, queue_);
    });
    // Shadows are derived from the batches, so the drawables must have submitted by now. They are
    // effects too, so they must be added before the warming.
    AddShadows();
    quads_.Warm(queue_.Effects());

    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    const Matrix4 viewProjection = camera.Projection(aspect) * camera.View();
    RefreshBackdrop({viewProjection, camera.background, queue_.Sceneries()}, target.Width(), target.Height());
    // Drawn before the copy, what goes besides would hold it up.
    if (queue_.Batches().empty()) {
        backdrop_.CopyTo(target, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (besides) besides();
        // `besides` may have bound another target.
        target.Bind();
        DrawModels(viewProjection);
    } else {
        uninked_.Resize(target.Width(), target.Height());
        backdrop_.CopyTo(uninked_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (besides) besides();
        uninked_.Bind();
        DrawModels(viewProjection);
        target.Bind();
        // The models' target is read here and the result lands in the bound target. Effects follow
        // afterwards, so they get no ink lines.
        ink_.Draw(uninked_);
    }
    DrawEffects(viewProjection, false);
}

void WorldPass::DrawHosted(SceneObject& object, const Matrix4& toClip) {
    queue_.Begin(kRight, kUp);
    for (Drawable* drawable : object.GetAllInTree<Drawable>()) {
        if (drawable->IsActive()) Gather(*drawable, queue_);
    }
    // The clear needs depth writing on. It lets the object cover what was drawn before, whatever
    // its depth.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);  // No layers: the picture stays opaque.
    models_.Draw(toClip, queue_.Sceneries());
    DrawModels(toClip);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawEffects(toClip, false);
}

void WorldPass::RefreshBackdrop(BackdropKey key, int width, int height) {
    // The resize stands first so that it runs on each call. A new size loses the picture, so it
    // forces a redraw even under an equal key.
    if (!backdrop_.Resize(width, height) && key == backdropKey_) return;
    backdropKey_ = std::move(key);
    if (backdropKey_.Sceneries.empty()) {
        backdrop_.Clear(backdropKey_.Background);
        return;
    }

    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // With a limit of 4096, a width of 1920 needs 3840 and gets two samples along each axis; 2560
    // would need 5120 and gets one.
    const int samples = std::max(width, height) * kBackdropSamples <= largest ? kBackdropSamples : 1;
    const Target fine(width * samples, height * samples);
    fine.Clear(backdropKey_.Background);
    models_.Draw(backdropKey_.ViewProjection, backdropKey_.Sceneries);
    // Two copies, since colour should be averaged and depth must not be. A joint copy would take
    // the nearest sample for both.
    fine.CopyTo(backdrop_, GL_COLOR_BUFFER_BIT);
    fine.CopyTo(backdrop_, GL_DEPTH_BUFFER_BIT);
}

void WorldPass::AddShadows() {
    // A little above the ground, so that its depth does not hide them.
    const Vector3 lift = kUp * 0.15f;
    // The shift is scaled by each shadow's radius below, so large and small models look lit from
    // the same height.
    const Vector3 shift = Vector3(-kToSun.x, 0, -kToSun.z) * kShadowShift;
    for (const RenderQueue::Batch& batch : queue_.Batches()) {
        if (batch.Mesh->ShadowRadius() <= 0) continue;
        for (const ModelInstance& instance : batch.Instances) {
            const float radius = batch.Mesh->ShadowRadius() * instance.Scale;
            // The instance's height is dropped, so the shadow stays at ground level when a model
            // rises. A shadow radius of 0.5 at scale 2 gives a quad 2 units wide.
            const Vector3 centre = Vector3(instance.Position.x, 0, instance.Position.z) + shift * radius + lift;
            const Vector3 x = kRight * radius;
            const Vector3 z = kForward * radius;
            queue_.AddEffect({.Picture = shadow_.get(),
                              .Corners = {centre - x + z, centre + x + z, centre + x - z, centre - x - z},
                              .Light = kShadowLight,
                              .IsUnderfoot = true});
        }
    }
}

void WorldPass::DrawModels(const Matrix4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // These quads test depth but do not write it, so nearer scenery hides them and models drawn
    // next cover them. Their blending leaves alpha alone, which keeps the scenery's layer at 1 for
    // the ink.
    DrawEffects(viewProjection, true);
    models_.Draw(viewProjection, queue_.Batches());
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::DrawEffects(const Matrix4& viewProjection, bool underfoot) {
    quads_.Begin(viewProjection);
    for (const RenderQueue::EffectQuad& quad : queue_.Effects()) {
        if (quad.IsUnderfoot == underfoot) quads_.Add(quad);
    }
    quads_.Flush();
}

}  // namespace engine::gl
