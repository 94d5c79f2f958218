// The level authoring tool: checks the configured level lists by simulation and proposes
// ball amounts that fit their tubes.
//
//   plumbix_level_fill check [--set normal|...|all] [--list tutorial|main|generated|all]
//   plumbix_level_fill propose PLAN.json [--write | --out FILE]  (--write: levels/<set>.json of the
//   configuration) plumbix_level_fill capacity LEVEL "Ball XL=1,Ball M=2" [--fixed-z] [--shape N]
// Common: --assets DIR (default: the source tree's), --jobs N (processes, default 8).
// Main and generated lists come from `plumbix generate`; the difficulty table from
// `plumbix measure --difficulty-csv` and `plumbix import-csv`.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "devtools/generator/WorkerPool.h"
#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "scene/GameContent.h"
#include "scene/LevelPlanFile.h"
#include "util/FieldError.h"

namespace {

// Options are keyed with their leading dashes. A switch without a value is stored as an empty
// string, so test it with Has and not by its value.
struct Args {
    std::string command;
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool Has(const std::string& k) const { return options.count(k) > 0; }
    std::string Get(const std::string& k, const std::string& fallback) const {
        auto it = options.find(k);
        return it == options.end() ? fallback : it->second;
    }
};

// The first bare word is the command and later ones are positional, wherever options stand between
// them. "propose plan.json --out a.json" gives command "propose", positional {"plan.json"} and
// options["--out"] = "a.json".
Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s.rfind("--", 0) == 0) {
            // The condition reads as (flag || last argument) ? "" : next argument. Any option not
            // listed here takes the following word as its value, so a new switch without a value
            // must be added to this test or it swallows a word.
            const bool flag = s == "--write" || s == "--fixed-z";
            a.options[s] = flag || i + 1 >= argc ? "" : argv[++i];
        } else if (a.command.empty()) {
            a.command = s;
        } else {
            a.positional.push_back(s);
        }
    }
    return a;
}

// Returns a pointer into db, valid as long as db is, or null for a name outside the table. Check
// passes only names found here, so the two lists of names must be kept in step.
const LevelDatabase::Param* SetByName(const LevelDatabase& db, const std::string& name) {
    const std::pair<const char*, const LevelDatabase::Param*> sets[] = {
        {"normal", &db.levelNormal},          {"fixed_z", &db.levelFixedZ},
        {"new_tube", &db.levelNewTube},       {"diagonal_line", &db.levelDiagonalLine},
        {"bonus_donut", &db.levelBonusDonut}, {"bonus_animal", &db.levelBonusAnimal},
        {"art_fix_tube", &db.levelArtFixTube}};
    for (const auto& [n, p] : sets) {
        if (name == n) return p;
    }
    return nullptr;
}

/// How a set is played: which balls replace the plain ones and whether the depth is fixed.
void SetRules(const std::string& set, int& shapeSet, bool& fixedZ) {
    shapeSet = set == "bonus_donut" ? 3 : set == "bonus_animal" ? 1 : LevelFitCheck::NO_SHAPE_SET;
    fixedZ = set == "fixed_z" || set == "new_tube";
}

// Plays each selected level in three drop orders and prints a line per level with the three
// outcomes below it. The exit code is 0 only if no level was lost.
int Check(const GameContent& content, const Args& args, int jobs) {
    const std::string only = args.Get("--set", "all"), list = args.Get("--list", "all");
    LevelFitCheck check(*content.config);
    int lost = 0;
    for (const char* set :
         {"normal", "fixed_z", "new_tube", "diagonal_line", "bonus_donut", "bonus_animal", "art_fix_tube"}) {
        if (only != "all" && only != set) continue;
        const LevelDatabase::Param* param = SetByName(content.config->levelDatabase, set);
        int shapeSet;
        bool fixedZ;
        SetRules(set, shapeSet, fixedZ);
        const std::pair<const char*, const std::vector<LevelConfig>*> lists[] = {
            {"tutorial", &param->listTutorial},
            {"main", &param->listLevel},
            {"generated", &param->listLevelGenerate}};
        for (const auto& [name, levels] : lists) {
            if (list != "all" && list != name) continue;
            // The jobs are processes, so a worker hands back its result only as the returned
            // string; a change to a captured variable such as lost would not reach this process.
            // That is why the verdict travels as the line's first word.
            const auto lines = WorkerPool::Map(levels->size(), jobs, [&](size_t i) {
                std::string text;
                bool won = true;
                for (auto order : {FitOptions::Order::LargestFirst, FitOptions::Order::SmallestFirst,
                                   FitOptions::Order::Alternating}) {
                    // The check comes before the test of won, so all three orders run and are
                    // described even after one has failed. A level counts as won only if every
                    // order finds its templates and wins.
                    const auto out = check.Check((*levels)[i], order, fixedZ, shapeSet);
                    won = won && out.templatesFound && out.result.Won();
                    text += "\n      " + out.result.Describe();
                }
                return std::string(won ? "ok   " : "LOST ") + LevelFitCheck::Describe((*levels)[i]) + text;
            });
            for (size_t i = 0; i < lines.size(); ++i) {
                std::printf("%s %s[%zu] %s\n", set, name, i, lines[i].c_str());
                // Reads the verdict back from the prefix written by the worker: "ok" adds nothing,
                // anything else counts as lost. Changing the prefix there means changing it here.
                lost += lines[i].rfind("ok", 0) == 0 ? 0 : 1;
            }
        }
    }
    std::printf("%d level(s) cannot be won\n", lost);
    return lost == 0 ? 0 : 1;
}

// Returns the levels that fit, in the order of the plans; a plan without a fit is left out, so
// positions in the result can differ from those in the plan. allFit is only ever cleared here,
// which lets the caller pass one flag through several lists.
std::vector<LevelConfig> ProposeList(const LevelFitCheck& check, const std::vector<AmountPlan>& plans,
                                     float minRoom, int jobs, bool& allFit) {
    const auto lines = WorkerPool::Map(plans.size(), jobs, [&](size_t i) {
        AmountProposer proposer(check);
        proposer.minRoom = minRoom;
        const AmountProposal p = proposer.Propose(plans[i]);
        // The proposal crosses the process border as JSON. The level goes through
        // LevelConfig::Fields in both directions, so it is rebuilt below from the same field table
        // that wrote it.
        nlohmann::json j = {{"level", LevelConfig::Fields().ToJson(p.level)},
                            {"capacity", p.capacity},
                            {"total", p.total},
                            {"room", p.room},
                            {"fits", p.fits}};
        return j.dump();
    });
    std::vector<LevelConfig> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Parsing with exceptions off turns unreadable worker output into a discarded value. It
        // must be tested before "fits" is looked up, and it is reported like a plan for which
        // nothing fits.
        const nlohmann::json j = nlohmann::json::parse(lines[i], nullptr, false);
        if (j.is_discarded() || !j["fits"].get<bool>()) {
            std::printf("  [%zu] %s: nothing fits\n", i, plans[i].level.c_str());
            allFit = false;
            continue;
        }
        LevelConfig level;
        Korvo::JsonReader reader;
        LevelConfig::Fields().FromJson(level, j["level"], reader);
        std::printf("  [%zu] fill %.2f of %3d -> %3d balls, room %.2f  %s\n", i, double(plans[i].fill),
                    j["capacity"].get<int>(), j["total"].get<int>(), j["room"].get<double>(),
                    LevelFitCheck::Describe(level).c_str());
        out.push_back(std::move(level));
    }
    return out;
}

// Turns a plan file into a level set. It returns 2 when no plan is named, 1 when the plan cannot
// be read or some entry has no fit, and 0 otherwise. The set is still printed or written when
// entries are left out.
int Propose(const GameContent& content, const Args& args, int jobs) {
    if (args.positional.empty()) {
        std::fprintf(stderr, "propose: name the plan file\n");
        return 2;
    }
    LevelPlanFile plan;
    try {
        plan = LevelPlanFile::Read(args.positional[0]);
    } catch (const Korvo::FieldError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    LevelFitCheck check(*content.config);
    LevelDatabase::Param set;
    bool allFit = true;
    std::printf("%s tutorial\n", plan.set.c_str());
    set.listTutorial = ProposeList(check, plan.tutorial, plan.minRoom, jobs, allFit);
    std::printf("%s main\n", plan.set.c_str());
    set.listLevel = ProposeList(check, plan.main, plan.minRoom, jobs, allFit);
    std::printf("%s generated\n", plan.set.c_str());
    set.listLevelGenerate = ProposeList(check, plan.generated, plan.minRoom, jobs, allFit);
    const std::string text = LevelSetJson(set);
    if (!args.Has("--write") && !args.Has("--out")) {
        std::printf("%s", text.c_str());
    } else {
        // An explicit --out wins over --write; the configuration's own file for the set is only
        // the fallback.
        const std::string file =
            args.Get("--out", (content.configDir / "levels" / (plan.set + ".json")).string());
        std::ofstream(file) << text;
        std::printf("wrote %s\n", file.c_str());
    }
    return allFit ? 0 : 1;
}

// Runs the proposer on a single plan made from the command line instead of a plan file, in this
// process and without workers.
int Capacity(const GameContent& content, const Args& args) {
    if (args.positional.size() < 2) {
        std::fprintf(stderr, "capacity: give a level template and a mix such as \"Ball XL=1,Ball M=2\"\n");
        return 2;
    }
    AmountPlan plan;
    plan.level = args.positional[0];
    plan.fixedZ = args.Has("--fixed-z");
    plan.shapeSet = std::atoi(args.Get("--shape", "-1").c_str());
    // A fill of 1 asks for the whole capacity, where a plan file can ask for a part of it.
    plan.fill = 1.f;
    std::string mix = args.positional[1];
    for (size_t start = 0; start < mix.size();) {
        // Without a further comma find gives npos, which min turns into the end of the text. "Ball
        // XL=1,Ball M=2" is cut at 9 and then at 18; start becomes 19 and the loop ends.
        const size_t end = std::min(mix.find(',', start), mix.size());
        const std::string part = mix.substr(start, end - start);
        const size_t eq = part.find('=');
        // The name is all that stands before '='. A part without one, such as "Ball M", keeps its
        // whole text as the name and gets the weight 1.
        plan.mix.emplace_back(part.substr(0, eq),
                              eq == std::string::npos ? 1.f : std::strtof(part.c_str() + eq + 1, nullptr));
        start = end + 1;
    }
    LevelFitCheck check(*content.config);
    AmountProposer proposer(check);
    const AmountProposal p = proposer.Propose(plan);
    std::printf("capacity %d balls; full with room %.2f: %s\n", p.capacity, double(p.room),
                LevelFitCheck::Describe(p.level).c_str());
    return p.fits ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Context and scope come first so that they outlive the content and all engine calls. Both
    // ways out of main after loading starts reset the scenes while the context is still there.
    engine::Context context;  // the sample's game
    engine::ContextScope scope(context);
    const Args args = Parse(argc, argv);
    engine::Log::SetFilter(engine::LogLevel::Error);
    GameContent content;
    if (auto error = content.Load(args.Get("--assets", PLUMBIX_ASSETS_DIR), false)) {
        std::fprintf(stderr, "%s\n", error->what());
        engine::SceneManager::ResetAll();
        return 1;
    }
    // atoi gives 0 for text that is not a number, and max lifts that and negative values to one
    // job.
    const int jobs = std::max(1, std::atoi(args.Get("--jobs", "8").c_str()));
    // Stays 2 when no command matches, the same code the commands return for missing arguments.
    int rc = 2;
    if (args.command == "check")
        rc = Check(content, args, jobs);
    else if (args.command == "propose")
        rc = Propose(content, args, jobs);
    else if (args.command == "capacity")
        rc = Capacity(content, args);
    else
        std::fprintf(stderr,
                     "usage: plumbix_level_fill check|propose PLAN.json|capacity LEVEL MIX [options]\n");
    engine::SceneManager::ResetAll();
    return rc;
}
