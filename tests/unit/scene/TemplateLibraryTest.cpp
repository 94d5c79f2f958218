/*
 * Loads the small template set from the fixture, whole or with one change, and checks what gets
 * published or which error comes back. The error test is a table of edits, each run on a freshly
 * built set, so the cases do not affect one another. Further tests cover an entry that builds on
 * another one and folders that cannot be loaded at all.
 */
#include <functional>

#include "TemplateFilesFixture.h"

namespace scene_test {
namespace {

using nlohmann::json;
using Edit = std::function<void(TemplateFiles&)>;

TEST_F(TemplateFiles, ASmallSetLoadsAndPublishesItsArt) {
    // Comparing with "" instead of testing a flag makes a failure print the load error.
    ASSERT_EQ(Load(), "");
    // The names come back in the order of the entries in the file.
    EXPECT_EQ(library.balls(), (std::vector<std::string>{"Ball XL", "Ball S"}));
    EXPECT_EQ(library.levels(), (std::vector<std::string>{"Tube A"}));
    EXPECT_NE(engine::SceneManager::Templates().FindRoot("Tube A"), nullptr);
    EXPECT_NE(AssetLibrary::Material(MaterialRef{"Red"}), nullptr);
    const AssetNames names = library.Names();
    EXPECT_TRUE(names.Has("template", "Ball S"));
    EXPECT_TRUE(names.Has("sprite", "Line"));
}

// Every broken file names itself, the member at fault and the problem.
TEST_F(TemplateFiles, ErrorsNameTheFileAndTheMember) {
    // One edit to the valid set, and a piece of the message it must cause. The edit takes the
    // fixture itself, so it can change any of the three documents.
    struct Case {
        const char* what;
        Edit edit;
        const char* expected;
    };
    const Case kCases[] = {
        {"unknown ball member", [](TemplateFiles& t) { t.balls["balls"][0]["colour"] = "#FF0000"; },
         "templates-dir/balls.json: balls[0].colour: unknown member"},
        {"missing mesh", [](TemplateFiles& t) { t.balls["balls"][1].erase("mesh"); },
         "balls.json: balls[1].mesh: is missing"},
        {"unknown material", [](TemplateFiles& t) { t.balls["balls"][1]["material"] = "Blue"; },
         "balls.json: balls[1].material: no material called \"Blue\""},
        {"bad colour", [](TemplateFiles& t) { t.art["materials"][0]["color"] = "red"; },
         "art.json: materials[0].color: expected a colour"},
        {"size name", [](TemplateFiles& t) { t.balls["balls"][0]["size"] = "XXL"; },
         "balls.json: balls[0].size: unknown value \"XXL\""},
        {"unknown layer", [](TemplateFiles& t) { t.balls["balls"][0]["tubeLayer"] = json::array({"Glass"}); },
         "balls.json: balls[0].tubeLayer[0]: unknown layer \"Glass\""},
        {"thin wall", [](TemplateFiles& t) { t.levels["levels"][0]["tube"]["wallThickness"] = 0.1; },
         "levels.json: levels[0].tube.wallThickness: must lie between"},
        {"thin floor", [](TemplateFiles& t) { t.levels["levels"][0]["tube"]["floorThickness"] = 0.2; },
         "levels.json: levels[0].tube.floorThickness: must lie between"},
        {"line above the rim", [](TemplateFiles& t) { t.levels["levels"][0]["checkLine"]["height"] = 6.0; },
         "levels.json: levels[0].checkLine.height: must lie between"},
        {"rings not rising",
         [](TemplateFiles& t) {
             auto& tube = t.levels["levels"][0]["tube"];
             // The height is taken out so that the rings alone describe the tube. The third ring
             // at 2 lies below the second at 3, so the error must point at index 2.
             tube.erase("height");
             tube["rings"] = json::parse(R"([{"y": 0}, {"y": 3}, {"y": 2}])");
         },
         "levels.json: levels[0].tube.rings[2].y: rings must rise"},
        {"unknown base", [](TemplateFiles& t) { t.levels["levels"][0]["extends"] = "Tube Z"; },
         "levels.json: levels[0].extends: no level template called \"Tube Z\""},
        {"base loop",
         [](TemplateFiles& t) {
             // "Tube A" builds on "Tube B" and the other way round, so following the bases would
             // never end. The expected text names no member.
             t.levels["levels"][0]["extends"] = "Tube B";
             t.levels["levels"].push_back({{"name", "Tube B"}, {"extends", "Tube A"}});
         },
         "extends itself"},
        {"duplicate template", [](TemplateFiles& t) { t.balls["balls"][1]["name"] = "Ball XL"; },
         "balls.json: balls[1].name: a template called \"Ball XL\" already exists"},
        {"duplicate art", [](TemplateFiles& t) { t.art["materials"][1]["name"] = "Red"; },
         "art.json: materials[1].name: a material called \"Red\" already exists"},
        {"unknown section", [](TemplateFiles& t) { t.art["shaders"] = json::array(); },
         "art.json: shaders: unknown member"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the valid documents and clears the scenes, so each case carries its own edit
        // only.
        SetUp();
        c.edit(*this);
        std::string error = Load();
        // The folder's own name is random; show it as a fixed word.
        const std::string folder = dir.Path().filename().string();
        // Only the first case expects the folder in its message. The others start at the file name
        // and match with or without this replacement.
        if (auto at = error.find(folder); at != std::string::npos)
            error.replace(at, folder.size(), "templates-dir");
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // This holds even when the fault is in levels.json and the balls themselves are valid: a
        // set is published whole or not at all.
        EXPECT_EQ(engine::SceneManager::Templates().FindRoot("Ball XL"), nullptr)
            << "a failed load leaves nothing";
    }
}

TEST_F(TemplateFiles, AnEntryThatExtendsAnotherChangesOnlyWhatItNames) {
    // The new entry gives no width, material or sprites, so it can load only if those come from
    // "Tube A", even inside the nested tube and line objects that it changes in part.
    levels["levels"].push_back(json::parse(R"({"name": "Tube B", "extends": "Tube A",
        "tube": {"height": 6.0}, "checkLine": {"height": 5.2}, "lineEnd": null})"));
    ASSERT_EQ(Load(), "");
    const engine::GameObject* b = engine::SceneManager::Templates().FindRoot("Tube B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().Find("CheckLineEnd"), nullptr) << "null removes the end marker";
    const engine::Transform* checker = b->transform().Find("Checker");
    ASSERT_NE(checker, nullptr);
    // The line sits at 0.15 + 5.2 = 5.35, from this entry's own height and not the 4.4 of its
    // base.
    EXPECT_NEAR(checker->position().y, 0.15f + 5.2f, 1e-4f);
    // The 2 is the section width inherited from "Tube A".
    EXPECT_NEAR(checker->localScale().x, 2.f, 1e-4f) << "the line spans the tube";
}

TEST_F(TemplateFiles, AFolderWithoutTemplateFilesIsAnError) {
    // Load of the fixture is not called in this test, so the temp folder is still empty here.
    EXPECT_NE(std::string(library.Load(dir.Path())->what()).find("holds no template files"),
              std::string::npos);
    EXPECT_NE(std::string(library.Load(dir / "missing")->what()).find("is not a folder"), std::string::npos);
    // This has to come last, because the first check needs a folder without files. The text is cut
    // off inside the list, so it cannot be parsed.
    std::ofstream(dir / "broken.json") << "{ \"balls\": [";
    EXPECT_NE(std::string(library.Load(dir.Path())->what()).find("broken.json: is not valid JSON"),
              std::string::npos);
}

}  // namespace
}  // namespace scene_test
