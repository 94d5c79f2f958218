/*
 * Gives scene tests a template folder they can alter. SetUp resets the scenes and parses three
 * JSON documents into members; a test edits those, then calls Load, which writes them to the temp
 * folder and has the library read it. An edit made after Load has no effect until Load is called
 * again. TearDown empties the scenes and the asset library, which outlive the fixture, so the next
 * test starts afresh.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "scene/TemplateLibrary.h"
#include "unit/engine/platform/TempDir.h"

namespace scene_test {

/// A small valid set of template files in a temp folder: one art file, one ball, one tube.
/// Tests change members before loading.
class TemplateFiles : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::SceneManager::ResetAll();
        // The balls and levels below refer to these entries by name, so renaming or removing one
        // here breaks the reference there.
        art = nlohmann::json::parse(R"({
          "textures": [{"name": "White", "kind": "solid", "colors": ["#FFFFFF"], "width": 4, "height": 4}],
          "meshes": [{"name": "Sphere", "kind": "sphere", "radius": 0.5, "segments": 12, "rings": 6}],
          "materials": [{"name": "Red", "shader": "Lit", "color": "#FF0000"},
                        {"name": "Glass", "shader": "Glass", "color": "#FFFFFF40"},
                        {"name": "Line", "shader": "Unlit", "color": "#000000"},
                        {"name": "Trail", "shader": "Sprite"}],
          "sprites": [{"name": "Line", "texture": "White", "pixelsPerUnit": 4}],
          "physicMaterials": [{"name": "Balls", "dynamicFriction": 0.1, "staticFriction": 0.2,
                               "rollingFriction": 0.01, "spinningFriction": 0.01, "linearSleepThreshold": 1.2, "angularSleepThreshold": 1.5}]
        })");
        // The two balls differ on purpose: XL has a trail and a blur, S has neither. The sphere
        // has radius 0.5, so the XL at scale 0.8 has a radius of 0.4 and the S at 0.28 one of
        // 0.14.
        balls = nlohmann::json::parse(R"({"balls": [
          {"name": "Ball XL", "size": "XL", "scale": 0.8, "mass": 2, "material": "Red", "physicMaterial": "Balls",
           "mesh": "Sphere", "tubeLayer": ["Tube"],
           "trail": {"material": "Trail"}, "blur": {"material": "Trail"}},
          {"name": "Ball S", "size": "S", "scale": 0.28, "mass": 0.5, "material": "Red", "physicMaterial": "Balls",
           "mesh": "Sphere", "tubeLayer": ["Tube"]}]})");
        levels = nlohmann::json::parse(R"({"levels": [
          {"name": "Tube A", "tube": {"section": {"shape": "round", "sides": 16, "width": 2.0}, "height": 5.0,
                                      "material": "Glass", "physicMaterial": "Balls"},
           "checkLine": {"height": 4.4, "materialBlack": "Line", "materialRed": "Line", "sprite": "Line"},
           "lineEnd": {"height": 2.0, "sprite": "Line"}}]})");
    }
    void TearDown() override {
        engine::SceneManager::ResetAll();
        AssetLibrary::Clear();
    }

    /// Writes the three files and loads them; the error text, or "" on success.
    std::string Load() {
        // All three files are rewritten on each call, so what is loaded matches the members as
        // they are now.
        Write("art.json", art);
        Write("balls.json", balls);
        Write("levels.json", levels);
        auto error = library.Load(dir.Path());
        return error ? error->what() : "";
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the library reads it.
    void Write(const std::string& name, const nlohmann::json& j) { std::ofstream(dir / name) << j.dump(2); }

    plumbix::test::TempDir dir;
    nlohmann::json art, balls, levels;
    TemplateLibrary library;
};

}  // namespace scene_test
