/*
 * Collects what one camera draws and puts it in drawing order. Begin takes the view and empties
 * the lists, the Add methods store items and balls, and Finish splits the items by pass, sorts
 * each list and batches the balls. Finish appends to the sorted lists, so it runs once per Begin.
 * Items and balls point to their meshes, materials and owners, which must stay alive while the
 * list is in use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/RenderComponent.h"

namespace engine {

CameraView CameraView::FromCamera(const Camera& camera, const Rect& viewportPixels) {
    CameraView v;
    v.camera = &camera;
    v.name = camera.name();
    v.depth = camera.depth;
    v.viewport = viewportPixels;
    v.view = camera.worldToCameraMatrix();
    // The aspect comes from the viewport passed in, not from the camera's own rect, so a target of
    // another shape is not stretched.
    v.proj =
        camera.ProjectionFor(viewportPixels.height > 0 ? viewportPixels.width / viewportPixels.height : 1.f);
    v.viewProj = v.proj * v.view;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.up = camera.transform().up();
    v.orthographic = camera.orthographic;
    v.cullingMask = camera.cullingMask;
    v.clearFlags = camera.clearFlags;
    v.background = camera.backgroundColor;
    return v;
}

bool CameraView::Visible(const Vector3& c, float radius) const {
    if (!cull) return true;
    // glm matrices are indexed by column; transposed, m[i] is row i of viewProj.
    const glm::mat4 m = glm::transpose(viewProj);
    const Vector4 p(c, 1.f);
    for (int i = 0; i < 3; ++i) {
        for (float s : {1.f, -1.f}) {
            // The last row plus or minus row x, y or z gives the six frustum planes, pointing
            // inwards. They are not normalised, so the radius is scaled by the plane's length
            // instead: with length 2 and radius 3, a value below -6 is outside. A sphere near a
            // corner may pass though it is out of sight, which costs a draw but loses nothing.
            const Vector4 plane = m[3] + s * m[i];
            const float len = glm::length(Vector3(plane));
            if (glm::dot(plane, p) < -radius * len) return false;
        }
    }
    return true;
}

float CameraView::SortDistance(const Vector3& p) const {
    // Signed depth when orthographic, squared distance in perspective, which sorts the same
    // without a root. The values compare only within one view.
    if (orthographic) return glm::dot(p - position, forward);
    const Vector3 d = p - position;
    return glm::dot(d, d);
}

namespace {

RenderPass PassOf(const Material& m) {
    switch (m.shader) {
        case ShaderKind::Glass:
            return RenderPass::Transparent;
        case ShaderKind::Sprite:
        case ShaderKind::Additive:
            return RenderPass::Sprite;
        // A new shader kind is drawn as opaque unless it gets a case here.
        default:
            return RenderPass::Opaque;
    }
}

float MaxScale(const Matrix4x4& m) {
    // The first three columns are the scaled axes, so a scale of (1, 2, 3) gives 3. Taking the
    // largest keeps a bounding sphere big enough under uneven scale.
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

}  // namespace

DrawItem& DrawCollector::NewItem(const RenderComponent& owner, const Mesh& mesh, const Material& material) {
    DrawItem& it = m_items.emplace_back();
    it.pass = PassOf(material);
    it.mesh = &mesh;
    it.material = &material;
    it.owner = &owner;
    it.sortingOrder = owner.sortingOrder;
    // The item's index, used by the sorts in Finish to settle ties.
    it.sequence = uint32_t(m_items.size() - 1);
    it.castShadows = owner.castShadows;
    it.receiveShadows = owner.receiveShadows;
    return it;
}

void DrawCollector::AddMesh(const RenderComponent& owner, const Mesh& mesh, const Material& material,
                            const Matrix4x4& model, const Color& tint, const Rect& uvRect,
                            const Texture* texture) {
    if (mesh.indices.empty()) return;
    const Vector3 centre = Vector3(model * Vector4(mesh.bounds().center(), 1.f));
    // The sphere around the bounds: extents (3, 4, 0) have length 5, which a scale of 2 makes 10.
    if (!m_view.Visible(centre, glm::length(mesh.bounds().extents()) * MaxScale(model))) return;
    DrawItem& it = NewItem(owner, mesh, material);
    it.model = model;
    it.tint = tint;
    it.uvRect = uvRect;
    it.texture = texture;
    it.distance = m_view.SortDistance(centre);
}

void DrawCollector::AddInstanced(const RenderComponent& owner, const Mesh& mesh, const Material& material,
                                 const InstanceData* data, size_t count) {
    if (mesh.indices.empty() || count == 0) return;
    // Instances are not tested against the view here; the group is stored whole.
    DrawItem& it = NewItem(owner, mesh, material);
    // Taken before the insert below, so it marks where this group's instances begin in the shared
    // array.
    it.firstInstance = uint32_t(m_instances.size());
    it.instanceCount = uint32_t(count);
    m_instances.insert(m_instances.end(), data, data + count);
    // One distance stands for the whole group, so its instances are not sorted among themselves.
    it.distance = m_view.SortDistance(owner.SortCenter());
}

void DrawCollector::AddImpostor(const RenderComponent& owner, const Material& material, const Vector3& centre,
                                float radius, const Quaternion& rotation) {
    if (!m_view.Visible(centre, radius)) return;
    BallEntry& b = m_balls.emplace_back();
    b.owner = &owner;
    b.material = &material;
    b.instance.centreRadius = Vector4(centre, radius);
    b.instance.rotation = Vector4(rotation.x, rotation.y, rotation.z, rotation.w);
    // The colour is copied into the instance, which lets balls of different colours share a batch.
    b.instance.color = material.color();
    b.castShadows = owner.castShadows;
    b.receiveShadows = owner.receiveShadows;
}

Mesh& DrawCollector::TransientMesh() {
    // Meshes are reused from frame to frame, and each sits behind its own pointer, so the
    // addresses held by draw items survive growth of the list. A mesh handed out is valid until
    // the next Begin, after which it may be given to another caller.
    if (m_transientUsed == m_transient.size()) {
        m_transient.push_back(std::make_unique<Mesh>());
        m_transient.back()->dynamic = true;
        m_transient.back()->name = "Transient";
    }
    Mesh& m = *m_transient[m_transientUsed++];
    // A reused mesh still carries its earlier geometry.
    m.Clear();
    return m;
}

void DrawList::Begin(const CameraView& view) {
    m_view = view;
    m_items.clear();
    m_instances.clear();
    m_balls.clear();
    m_transientUsed = 0;
    m_opaque.clear();
    m_transparentSorted.clear();
    m_sprites.clear();
    for (BallBatch& b : m_batches) {
        // Emptied lists keep their room and wait among the spares, where BatchFor picks them up.
        b.balls.clear();
        m_spareBallLists.push_back(std::move(b.balls));
    }
    m_batches.clear();
}

void DrawList::Finish() {
    for (DrawItem& it : m_items) {
        if (it.pass == RenderPass::Opaque)
            m_opaque.push_back(it);
        else if (it.pass == RenderPass::Transparent)
            m_transparentSorted.push_back(it);
        else
            m_sprites.push_back(it);
    }
    // Ties keep the order the items were added in (their sequence): what std::stable_sort
    // gives, without the buffer it takes from the heap on every call.
    std::sort(m_opaque.begin(), m_opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // Within a queue offset, items of one material are grouped to save state changes, then
        // drawn nearest first. The order between materials follows their addresses, so it can
        // differ from run to run.
        return std::tuple(a.material->renderQueueOffset, a.material, a.distance, a.sequence) <
               std::tuple(b.material->renderQueueOffset, b.material, b.distance, b.sequence);
    });
    std::sort(m_transparentSorted.begin(), m_transparentSorted.end(),
              [](const DrawItem& a, const DrawItem& b) {
                  if (a.material->renderQueueOffset != b.material->renderQueueOffset)
                      return a.material->renderQueueOffset < b.material->renderQueueOffset;
                  // Farthest first, since blending needs what lies behind to be drawn already.
                  if (a.distance != b.distance) return a.distance > b.distance;
                  return a.sequence < b.sequence;
              });
    std::sort(m_sprites.begin(), m_sprites.end(), [](const DrawItem& a, const DrawItem& b) {
        // sortingOrder outranks distance: a far sprite with order 1 is drawn over a near one with
        // order 0.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.material->renderQueueOffset != b.material->renderQueueOffset)
            return a.material->renderQueueOffset < b.material->renderQueueOffset;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    BatchBalls();
}

void DrawList::BatchBalls() {
    // Nearest first, so the depth test turns hidden balls away before they are shaded.
    m_ballOrder.resize(m_balls.size());
    m_ballKeys.resize(m_balls.size());
    for (uint32_t i = 0; i < m_balls.size(); ++i) {
        m_ballOrder[i] = i;
        // Worked out once per ball, not at every comparison.
        m_ballKeys[i] = BallSortKey(m_balls[i].instance.centreRadius);
    }
    std::sort(m_ballOrder.begin(), m_ballOrder.end(), [&](uint32_t a, uint32_t b) {
        // std::sort is not stable, so the index settles equal keys and keeps the order steady
        // between frames.
        return m_ballKeys[a] < m_ballKeys[b] || (m_ballKeys[a] == m_ballKeys[b] && a < b);
    });
    // Same shader, texture and shine draw together; the colour travels per ball. Each
    // material's batch is looked up once.
    if (++m_generation == 0 || m_batchOf.size() > 4 * m_balls.size() + 64) {
        // The limit keeps the map from growing without end: with 100 balls it is emptied above 464
        // entries. A generation that wraps to 0 also empties it, as an old slot could otherwise
        // match a number used again.
        m_batchOf.clear();  // materials gone since: their addresses may come back as others
        m_generation = 1;
    }
    for (uint32_t i : m_ballOrder) {
        const Material* m = m_balls[i].material;
        BatchSlot& slot = m_batchOf.try_emplace(m).first->second;
        // A slot from an earlier generation holds an index into batches that Begin has cleared, so
        // it is looked up afresh.
        if (slot.generation != m_generation) slot = {BatchFor(*m), m_generation};
        // Going through the sorted order leaves each batch nearest first, and the batches ordered
        // by their nearest ball.
        m_batches[slot.batch].balls.push_back(i);
    }
}

size_t DrawList::BatchFor(const Material& m) {
    const TexturePtr tex = m.mainTexture();
    const float gloss = m.GetFloat("_Glossiness");
    const Vector4 st = m.GetVector("_MainTex_ST");
    // Each batch is represented by the material that opened it. A linear search is enough, because
    // BatchBalls asks once per material and frame.
    for (size_t b = 0; b < m_batches.size(); ++b) {
        const Material& o = *m_batches[b].material;
        if (&o == &m || (o.shader == m.shader && o.mainTexture() == tex &&
                         o.GetFloat("_Glossiness") == gloss && o.GetVector("_MainTex_ST") == st))
            return b;
    }
    std::vector<uint32_t> balls;
    if (!m_spareBallLists.empty()) {
        balls = std::move(m_spareBallLists.back());
        m_spareBallLists.pop_back();
    }
    m_batches.push_back({&m, std::move(balls)});
    return m_batches.size() - 1;
}

float DrawList::BallSortKey(const Vector4& centreRadius) const {
    // Of two spheres apart, the one with the smaller power (squared distance less squared
    // radius) is in front wherever they overlap; seen from infinitely far, the nearer centre.
    const Vector3 c(centreRadius);
    if (m_view.orthographic) return glm::dot(c - m_view.position, m_view.forward);
    const Vector3 d = c - m_view.position;
    // With radius 1 at distance 10 the key is 99; with radius 4 at distance 10.5 it is 94.25, so
    // the larger ball goes first although its centre is farther.
    return glm::dot(d, d) - centreRadius.w * centreRadius.w;
}

}  // namespace engine
