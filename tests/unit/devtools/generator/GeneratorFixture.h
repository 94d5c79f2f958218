/*
 * Base fixture for tests that fill tubes with balls. SetUp extends the JSON templates of
 * TemplateFiles, and Make runs a GeneratorWorld over the sources, settings and solver held in the
 * members. Loading is left to the test, which calls Load before it makes a level.
 */
#pragma once
#include "devtools/generator/GeneratorWorld.h"
#include "unit/scene/TemplateFilesFixture.h"

namespace devtools_test {

/// Two small tubes and the four plain ball sizes: a level fills in a few dozen balls.
class GeneratorFixture : public scene_test::TemplateFiles {
  public:
    void SetUp() override {
        // Has to come first, since the lines below index and extend what the base puts into balls
        // and levels.
        TemplateFiles::SetUp();
        balls["balls"].push_back(Plain("Ball L", "L", 0.63));
        balls["balls"].push_back(Plain("Ball M", "M", 0.455));
        levels["levels"][0]["tube"]["section"]["width"] = 1.6;
        levels["levels"][0]["tube"]["height"] = 2.4;
        levels["levels"][0]["checkLine"]["height"] = 2.0;
        levels["levels"][0]["lineEnd"]["height"] = 1.0;
        // A copy taken after the sizes above were set: the second tube shares them and differs in
        // its name and its width, 1.4 against 1.6.
        nlohmann::json b = levels["levels"][0];
        b["name"] = "Tube B";
        b["tube"]["section"]["width"] = 1.4;
        levels["levels"].push_back(b);
        settings.timeSpawnBall = 0.5f;
    }

    static nlohmann::json Plain(const char* name, const char* size, double scale) {
        return {{"name", name},
                {"size", size},
                {"scale", scale},
                {"mass", 1},
                {"material", "Red"},
                {"mesh", "Sphere"},
                {"physicMaterial", "Balls"},
                {"tubeLayer", {"Tube"}}};
    }
    static DataSpawnLevel Source(const char* tube, std::vector<std::string> balls) {
        DataSpawnLevel s;
        s.levelPrefab.name = tube;
        for (const std::string& b : balls) s.listBall.push_back(TemplateRef{b});
        return s;
    }
    // Builds a new world on each call, so changes to the members take effect with the next level.
    GeneratedLevel Make(int counter) const { return GeneratorWorld(sources, settings, solver).Make(counter); }

    ListDataSpawnLevel sources;
    GenerateSettings settings;
    engine::SolverSettings solver = engine::SolverSettings::Resting();
};

}  // namespace devtools_test
