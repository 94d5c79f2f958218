#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPass.h"

namespace engine {

class RenderComponent;

/// One camera's view of the frame (or a light's, for the shadow map).
struct CameraView {
    const Camera* camera = nullptr;
    std::string_view name;  ///< the camera's own, not copied each frame
    float depth = 0.f;
    Matrix4x4 view{1.f};
    Matrix4x4 proj{1.f};
    Matrix4x4 viewProj{1.f};
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
    Rect viewport;  ///< pixels
    bool orthographic = false;
    uint32_t cullingMask = 0xffffffffu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    bool cull = true;  ///< frustum culling (off for the shadow map's collection)

    static CameraView FromCamera(const Camera& camera, const Rect& viewportPixels);
    /// Whether a world sphere touches the view frustum.
    bool Visible(const Vector3& centre, float radius) const;
    /// The value items sort by: larger is further.
    float SortDistance(const Vector3& p) const;
};

struct InstanceData {
    Matrix4x4 model{1.f};
    Color color = Color::White();
};

/// One ball impostor: centre and radius, rotation (x, y, z, w) for its skin, colour.
struct BallInstance {
    Vector4 centreRadius{0, 0, 0, 0.5f};
    Vector4 rotation{0, 0, 0, 1};
    Color color = Color::White();
};

struct DrawItem {
    RenderPass pass = RenderPass::Opaque;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const RenderComponent* owner = nullptr;
    Matrix4x4 model{1.f};
    Color tint = Color::White();
    Rect uvRect{0, 0, 1, 1};
    const Texture* texture = nullptr;  ///< replaces the material's _MainTex (sprites)
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;  ///< 0: one draw of `model`
    float distance = 0.f;
    int sortingOrder = 0;
    uint32_t sequence = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    bool lines = false;  ///< index pairs are lines, not triangles
};

/// Balls drawn together: the same look but for their colours.
struct BallBatch {
    const Material* material = nullptr;
    std::vector<uint32_t> balls;  ///< indices into DrawList::balls
};

struct BallEntry {
    const RenderComponent* owner = nullptr;
    const Material* material = nullptr;
    BallInstance instance;
    bool castShadows = true;
    bool receiveShadows = true;
};

/// What renderers hand the frame: meshes, instanced meshes, balls.
class DrawCollector {
  public:
    void AddMesh(const RenderComponent& owner, const Mesh& mesh, const Material& material,
                 const Matrix4x4& model, const Color& tint = Color::White(),
                 const Rect& uvRect = {0, 0, 1, 1}, const Texture* texture = nullptr);
    void AddInstanced(const RenderComponent& owner, const Mesh& mesh, const Material& material,
                      const InstanceData* data, size_t count);
    void AddImpostor(const RenderComponent& owner, const Material& material, const Vector3& centre,
                     float radius, const Quaternion& rotation);
    /// A cleared dynamic mesh that lives until the next frame (lines, trails, billboards).
    Mesh& TransientMesh();

    const CameraView& view() const { return m_view; }

  protected:
    DrawItem& NewItem(const RenderComponent& owner, const Mesh& mesh, const Material& material);

    CameraView m_view;
    std::vector<DrawItem> m_items;
    std::vector<InstanceData> m_instances;
    std::vector<BallEntry> m_balls;
    std::vector<std::unique_ptr<Mesh>> m_transient;
    size_t m_transientUsed = 0;
};

/// A camera's sorted draw lists. Reused frame to frame.
class DrawList : public DrawCollector {
  public:
    /// Starts a new list for `view`.
    void Begin(const CameraView& view);
    /// Sorts: opaque by material then front to back, balls batched by look and nearest
    /// first (batches in the order of their nearest ball), transparent back to front,
    /// sprites by sorting order then back to front.
    void Finish();

    const std::vector<DrawItem>& opaque() const { return m_opaque; }
    const std::vector<BallBatch>& ballBatches() const { return m_batches; }
    const std::vector<DrawItem>& transparent() const { return m_transparentSorted; }
    const std::vector<DrawItem>& sprites() const { return m_sprites; }
    const std::vector<InstanceData>& instances() const { return m_instances; }
    const std::vector<BallEntry>& balls() const { return m_balls; }
    /// Indices into balls(), nearest the camera first (the order within each batch).
    const std::vector<uint32_t>& ballsNearestFirst() const { return m_ballOrder; }

  private:
    void BatchBalls();
    size_t BatchFor(const Material& material);
    float BallSortKey(const Vector4& centreRadius) const;
    std::vector<DrawItem> m_opaque, m_transparentSorted, m_sprites;
    std::vector<BallBatch> m_batches;
    std::vector<uint32_t> m_ballOrder;
    std::vector<float> m_ballKeys;
    /// A material's batch, valid in the frame of its generation; kept between frames so the
    /// lookup allocates nothing once every material has been seen.
    struct BatchSlot {
        size_t batch = 0;
        uint32_t generation = 0;
    };
    std::unordered_map<const Material*, BatchSlot> m_batchOf;
    uint32_t m_generation = 0;
    std::vector<std::vector<uint32_t>> m_spareBallLists;  ///< last frame's batches' lists, emptied
};

}  // namespace engine
