/*
 * Checks which meshes are lit per vertex and that the shortcut does not show. The first test asks
 * VertexLighting::Suits about single mesh and material pairs. The second renders one scene twice
 * with OpenGL, with the table's glossiness at the limit and then just above it, so that the table
 * changes from one path to the other, and compares the two pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexLighting.h"
#include "support/Sanitizers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using test::UNDER_SANITIZERS;

// Any glossiness may be passed, also one above the limit; the tests use that for the glossy
// counterparts.
MaterialPtr Dull(ShaderKind kind, float gloss) {
    auto m = std::make_shared<Material>(kind, "M");
    m->SetFloat("_Glossiness", gloss);
    return m;
}

TEST(VertexLightingTest, OnlyDullLitFlatMeshesAreLitPerVertex) {
    MeshPtr noNormals = MeshFactory::Box();
    // Relies on Box() giving a new mesh at each call: the case at the limit asks for the same
    // default box afterwards and still needs its normals.
    noNormals->normals.clear();
    struct Case {
        const char* what;
        MeshPtr mesh;
        MaterialPtr material;
        bool suits;
    };
    // The first two rows are the ones that suit; each later row breaks one condition, such as the
    // gloss, the shader kind or the normals. The limit itself still counts as dull.
    const Case cases[] = {
        {"dull box", MeshFactory::Box({60, 1, 60}), Dull(ShaderKind::Lit, 0.05f), true},
        {"at the limit", MeshFactory::Box(), Dull(ShaderKind::Lit, VertexLighting::MAX_GLOSS), true},
        {"glossy box", MeshFactory::Box(), Dull(ShaderKind::Lit, 0.7f), false},
        {"no glossiness: the default", MeshFactory::Box(), std::make_shared<Material>(ShaderKind::Lit),
         false},
        {"smooth sphere", MeshFactory::Sphere(), Dull(ShaderKind::Lit, 0.05f), false},
        {"unlit box", MeshFactory::Box(), Dull(ShaderKind::Unlit, 0.05f), false},
        {"no normals", noNormals, Dull(ShaderKind::Lit, 0.05f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VertexLighting::Suits(*c.mesh, *c.material), c.suits);
    }
}

/// A table under a soft-shadowing key light and a fill light, a block casting on it: lit
/// per vertex (at the glossiness limit) it must look as lit per pixel (just above it).
struct VertexLitPicture : ::testing::Test {
    test::TestHost host;

    // Builds the scene, draws one frame, saves it and loads the file back as a texture. Returns
    // null when OpenGL cannot be started, which the caller takes as a reason to skip. The renderer
    // is started and shut down within the call, so two shots share no renderer state.
    std::shared_ptr<Texture> Shoot(float gloss, const Color& specular, const std::string& name) {
        GameObject* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 6, -12});
        cam->transform().SetRotation(math::Euler({25, 0, 0}));
        cam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1.f);
        RenderSettings::ambientSkyColor() = Color(0.3f, 0.32f, 0.36f, 1.f);
        RenderSettings::ambientGroundColor() = Color(0.15f, 0.14f, 0.13f, 1.f);
        AddLight({50, -30, 0}, LightShadows::Soft, 0.7f);
        AddLight({20, 150, 0}, LightShadows::None, 0.3f);
        MaterialPtr table = Dull(ShaderKind::Lit, gloss);
        table->SetColor(Color(0.7f, 0.6f, 0.5f, 1.f));
        table->SetColor("_SpecColor", specular);
        AddBox({0, -0.5f, 0}, {30, 1, 30}, table);
        // The block's gloss of 0.7 is above the limit, so it is lit per pixel in both shots and
        // only the table can differ.
        AddBox({0, 1, 0}, {2, 2, 2}, Dull(ShaderKind::Lit, 0.7f));
        RendererOptions ro;
        ro.hidden = true;
        ro.videoDriver = "offscreen";
        std::string error;
        if (!Renderer::Init(Backend::GL, ro, &error)) return nullptr;
        Renderer::RenderFrame();
        // The name keeps the two shots of a case in separate files; the next case writes over
        // them, which is fine as they have been loaded by then.
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/vertex_lit_" + name + ".png";
        const bool saved = Renderer::Screenshot(path, &error);
        Renderer::Shutdown();
        // The objects are destroyed at once, not at the end of a frame, so the next shot does not
        // see these lights and boxes a second time.
        for (GameObject* go : m_objects) go->DestroyImmediate();
        cam->DestroyImmediate();
        m_objects.clear();
        EXPECT_TRUE(saved) << error;
        return Texture::Load(path, &error);
    }

  private:
    void AddLight(Vector3 euler, LightShadows shadows, float intensity) {
        GameObject* go = GameObject::Create("Light");
        go->transform().SetRotation(math::Euler(euler));
        auto* l = go->AddComponent<Light>();
        l->shadows = shadows;
        l->intensity = intensity;
        m_objects.push_back(go);
    }
    void AddBox(Vector3 pos, Vector3 size, MaterialPtr m) {
        GameObject* go = GameObject::Create("Box");
        go->transform().SetPosition(pos);
        go->AddComponent<MeshFilter>()->mesh = MeshFactory::Box(size);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(m));
        m_objects.push_back(go);
    }
    std::vector<GameObject*> m_objects;
};

TEST_F(VertexLitPicture, ADullTableLooksAsLitPerPixel) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << "GL drivers under the leak checker";
    struct Case {
        const char* what;
        Color specular;
        float tolerance;  ///< the largest channel difference, in 8-bit steps
    };
    const Case cases[] = {
        {"diffuse only: exact per vertex", Color(0, 0, 0, 1), 2.f},
        {"with its faint highlight", Color(0.35f, 0.35f, 0.35f, 1), 6.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Suits() accepts this value itself, so the first shot takes the vertex path.
        const float limit = VertexLighting::MAX_GLOSS;
        auto vertex = Shoot(limit, c.specular, "vertex");
        if (!vertex) GTEST_SKIP() << "no OpenGL here";
        // The next float above the limit is enough to leave the vertex path, while the change in
        // gloss is far too small to be seen. Any difference therefore comes from the way of
        // lighting.
        auto pixel = Shoot(std::nextafter(limit, 1.f), c.specular, "pixel");
        // OpenGL worked for the first shot, so a missing second picture is a failure and not a
        // reason to skip.
        ASSERT_TRUE(pixel);
        float worst = 0.f;
        int shadowed = 0;
        for (int y = 0; y < vertex->height(); ++y) {
            for (int x = 0; x < vertex->width(); ++x) {
                const Color a = vertex->GetPixel(x, y), b = pixel->GetPixel(x, y);
                // Keeps the largest difference found in red, green or blue over the whole picture;
                // alpha is not compared.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (b.r < 0.5f && b.r > 0.25f) ++shadowed;  // the table in the block's shadow
            }
        }
        // Channels run from 0 to 1, so a difference of 0.02 is 5.1 steps: too much for the diffuse
        // case with its 2, within the 6 allowed with a highlight.
        EXPECT_LE(worst * 255.f, c.tolerance);
        // Without this, two pictures that both lack the shadow would agree and the test would pass
        // without having tried it.
        EXPECT_GT(shadowed, 500) << "the scene should show the block's shadow on the table";
    }
}

}  // namespace
