/*
 * Turns a body's collider parts into Bullet shapes and gathers everything those shapes depend on
 * in one ShapeSet. Build makes a leaf for each part through Builder, then uses a lone unshifted
 * leaf directly or joins the leaves in a compound. Bullet refers to child shapes and mesh data by
 * plain pointer, so the set must live as long as its root is in use.
 */
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

#include "engine/physics/internal/WorldImpl.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// Bullet carves box margins out of the half extents; a thin wall keeps its thickness only
// while the margin stays under a quarter of it.
float BoxMargin(const Vector3& half) {
    // A half extent of 0.05 gives a margin of 0.02, a fifth of the full 0.1 thickness. A half
    // extent of 0.5 would give 0.2 and is capped at 0.04.
    const float thinnest = std::min({half.x, half.y, half.z});
    return std::clamp(thinnest * 0.4f, 0.001f, 0.04f);
}

std::unique_ptr<btCollisionShape> ConvexHull(const CollisionMesh& mesh, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounding box update, which is then done once after the last point
    // instead of for each one.
    for (const Vector3& v : mesh.vertices) hull->addPoint(bt::ToBt(v), false);
    hull->recalcLocalAabb();
    hull->setLocalScaling(bt::ToBt(scale));
    return hull;
}

// Meshes and hulls report 0, and Build takes the minimum over the parts, so a single mesh part
// brings the whole body's inner radius to 0.
float InnerRadius(const ShapePart& p) {
    switch (p.kind) {
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return p.radius;
        case ShapeKind::Box:
            return std::min({p.halfExtents.x, p.halfExtents.y, p.halfExtents.z});
        default:
            return 0.f;
    }
}

// Works on the set being built, because a mesh leaf must also leave its vertex source and index
// array there.
struct Builder {
    ShapeSet& set;
    bool dynamic;

    std::unique_ptr<btCollisionShape> Leaf(const ShapePart& p) {
        switch (p.kind) {
            case ShapeKind::Sphere:
                // Tiny sizes are raised to a small minimum, so a zero radius still makes a shape
                // with some volume.
                return std::make_unique<btSphereShape>(std::max(p.radius, 1e-4f));
            case ShapeKind::Box: {
                const Vector3 half = glm::max(p.halfExtents, Vector3(1e-4f));
                auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
                box->setMargin(BoxMargin(half));
                return box;
            }
            case ShapeKind::Capsule: {
                const float r = std::max(p.radius, 1e-4f);
                // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5
                // gives 1. A height below two radii gives 0, which leaves a sphere.
                const float mid = std::max(p.height - 2.f * r, 0.f);
                if (p.axis == 0) return std::make_unique<btCapsuleShapeX>(r, mid);
                if (p.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, mid);
                // Bullet's plain capsule stands along y, so an axis other than 0 or 2 ends up
                // here.
                return std::make_unique<btCapsuleShape>(r, mid);
            }
            case ShapeKind::ConvexHull:
            case ShapeKind::TriangleMesh:
                return Mesh(p);
        }
        return nullptr;
    }

    std::unique_ptr<btCollisionShape> Mesh(const ShapePart& p) {
        if (!p.mesh || p.mesh->vertices.empty()) {
            Log::Error("Physics: a mesh collider has no vertices; using a small sphere");
            return std::make_unique<btSphereShape>(0.01f);
        }
        // Shares ownership of the mesh, since a triangle shape reads its vertices and indices in
        // place.
        set.keep.push_back(p.mesh);
        const CollisionMesh& m = *p.mesh;
        // Fewer than three indices make no triangle, so such a mesh becomes a hull of its
        // vertices.
        const bool triangles = p.kind == ShapeKind::TriangleMesh && m.indices.size() >= 3;
        if (!triangles || dynamic) {
            if (p.kind == ShapeKind::TriangleMesh && dynamic)
                Log::Warning("Physics: a triangle mesh on a dynamic body is used as its convex hull");
            return ConvexHull(m, p.meshScale);
        }
        // Nothing is copied here: Bullet gets pointers, counts and strides. The division drops an
        // incomplete last triangle, so 7 indices give 2 triangles.
        auto array = std::make_unique<btTriangleIndexVertexArray>(
            int(m.indices.size() / 3), reinterpret_cast<int*>(const_cast<uint32_t*>(m.indices.data())),
            int(3 * sizeof(uint32_t)), int(m.vertices.size()),
            reinterpret_cast<btScalar*>(const_cast<Vector3*>(m.vertices.data())), int(sizeof(Vector3)));
        auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        // Bullet rebuilds the triangle tree when the scaling is set, so a scale of one skips that
        // work.
        if (p.meshScale != Vector3(1.f)) shape->setLocalScaling(bt::ToBt(p.meshScale));
        // The shape keeps a plain pointer to the array. Moving the unique_ptr leaves the array at
        // its address, so that pointer stays valid.
        set.meshes.push_back(std::move(array));
        return shape;
    }
};

// The comparison is exact; a part that narrowly fails it just goes into a compound with its tiny
// offset.
bool IsPlain(const ShapePart& p) {
    return p.center == Vector3(0.f) && p.rotation == Quaternion(1.f, 0.f, 0.f, 0.f);
}

}  // namespace

// `parts` must not be empty, as the first one supplies the main owner and the starting inner
// radius.
ShapeSet ShapeSet::Build(const std::vector<ShapePart>& parts, bool dynamic) {
    static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as they are");
    ShapeSet set;
    Builder b{set, dynamic};
    set.owner = parts.front().owner;
    set.innerRadius = InnerRadius(parts.front());
    for (const ShapePart& p : parts) set.innerRadius = std::min(set.innerRadius, InnerRadius(p));
    if (parts.size() == 1 && IsPlain(parts.front())) {
        set.owned.push_back(b.Leaf(parts.front()));
        set.root = set.owned.back().get();
        return set;
    }
    auto compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
    bool oneOwner = true;
    // Children are added in the order of the parts, so childOwner[i] is the owner of compound
    // child i.
    for (const ShapePart& p : parts) {
        auto leaf = b.Leaf(p);
        compound->addChildShape(bt::ToBt(p.center, glm::normalize(p.rotation)), leaf.get());
        set.owned.push_back(std::move(leaf));
        set.childOwner.push_back(p.owner);
        oneOwner = oneOwner && p.owner == set.owner;
    }
    // An empty list makes OwnerOf answer with the main owner for any child index.
    if (oneOwner) set.childOwner.clear();
    set.root = compound.get();
    // The compound points to its leaves without owning them, so it is stored beside them.
    set.owned.push_back(std::move(compound));
    return set;
}

}  // namespace engine
