/*
 * Gives render tests a renderer without a GPU and short ways to build a scene. The constructor
 * sets up the null backend and hooks it into the host's loop, the static makers add cameras and
 * meshes, and Frame() steps the host and hands back the record of the last frame.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "support/TestHost.h"

namespace test {

/// The null backend at 540x960 installed on a virtual-clock host.
struct RenderFixture : ::testing::Test {
    // As a member, the host outlives the destructor's body, so the loop still exists while
    // Shutdown() runs.
    TestHost host;

    RenderFixture() {
        engine::RendererOptions o;
        o.width = 540;
        o.height = 960;
        engine::Renderer::Init(engine::Backend::Null, o);
        engine::Renderer::Install(host.loop);
    }
    ~RenderFixture() override { engine::Renderer::Shutdown(); }

    const engine::FrameRecord& Frame() {
        host.Step();
        return engine::Renderer::lastFrame();
    }

    static engine::Camera* MakeCamera(const std::string& name, float depth,
                                      engine::Vector3 pos = {0, 0, -10}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<engine::Camera>();
        c->depth = depth;
        return c;
    }

    static engine::GameObject* MakeMesh(const std::string& name, engine::Vector3 pos, engine::MaterialPtr mat,
                                        int layer = 0) {
        // Built once and shared by the meshes made here: a test that wants to edit one object's
        // mesh must give it a copy first.
        static const engine::MeshPtr s_box = engine::MeshFactory::Box();
        engine::GameObject* go = engine::GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition(pos);
        go->AddComponent<engine::MeshFilter>()->mesh = s_box;
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(mat));
        return go;
    }

    static engine::MaterialPtr Mat(engine::ShaderKind k, const std::string& name = "M") {
        return std::make_shared<engine::Material>(k, name);
    }
};

}  // namespace test
