/*
 * Measures how hard levels are by playing them many times in random drop orders and counting the
 * losses. RunMeasure loads the game content and lists the tutorial and main levels of the chosen
 * set; Measure spreads the runs over workers and adds up the losses, and Report prints them and
 * compares the main levels with the current difficulty table. On request the autoplay bot plays
 * the main levels too, and a new table ranked by share lost is written as CSV. The list points
 * into the loaded content, which must stay alive throughout.
 */
#include "app/MeasureCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppModes.h"
#include "app/BotMeasure.h"
#include "app/MakerCommand.h"
#include "devtools/generator/WorkerPool.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "scene/DifficultyTable.h"
#include "scene/GameContent.h"
#include "scene/LevelFitCheck.h"
#include "scene/LevelSets.h"

namespace app {
namespace {

constexpr const char* USAGE =
    "usage: plumbix measure [--set NAME] [--orders N] [--jobs N] [--assets DIR] [--difficulty-csv FILE] "
    "[--bot "
    "1]\n"
    "  per level of a set (normal unless --set names another: fixed_z, new_tube, diagonal_line,\n"
    "  bonus_donut, bonus_animal, art_fix_tube): the share of uniformly random drop orders (one ball at a "
    "time,\n"
    "  no helps) that end with a ball on or above the line, or out of the tube, once settled.\n"
    "  --difficulty-csv FILE  writes the difficulty table ranked by that share (for import-csv)\n"
    "  --bot 1                also the autoplay bot on each main level, with the helps it uses\n"
    "  --orders 0             the bot only\n";

struct MeasureArgs {
    int orders = 20, jobs = WorkerPool::Cores();
    bool bot = false;
    std::string assets, difficultyCsv;
    const LevelSetInfo* set = FindLevelSet("normal");
};

// Options come strictly in pairs of name and value. A known name with a value its test refuses
// falls through to the last branch and is reported together with that value.
std::string ParseArgs(int argc, char** argv, MeasureArgs& a) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], value = i + 1 < argc ? argv[i + 1] : "";
        if (opt == "--assets")
            a.assets = value;
        else if (opt == "--difficulty-csv")
            a.difficultyCsv = value;
        else if (opt == "--set" && FindLevelSet(value))
            a.set = FindLevelSet(value);
        else if (opt == "--bot")
            a.bot = value == "1";
        else if (opt == "--orders" && std::atoi(value.c_str()) >= 0)
            a.orders = std::atoi(value.c_str());
        else if (opt == "--jobs" && std::atoi(value.c_str()) > 0)
            a.jobs = std::atoi(value.c_str());
        else
            return "unknown option or value: " + opt + " " + value;
    }
    // argc counts the command name, so complete pairs make it odd. "measure --orders 5" has 3
    // arguments and passes; "measure --orders" has 2, skips the loop and fails here.
    return argc % 2 == 0 ? "every option needs a value" : "";
}

// One level of the set and its tally. `index` counts from 0 within its own list, and `level` is a
// borrowed pointer into the loaded config.
struct Measured {
    std::string list;
    size_t index;
    const LevelConfig* level;
    int lost = 0;
};

int Balls(const LevelConfig& level) {
    int n = 0;
    for (const BallConfig& b : level.ballConfigs) n += b.amount;
    return n;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: 1, 2, 3, 4 gives
// 2.5; an empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// Spearman's rank correlation of two equally long series (ties share their mean rank).
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
    // Gives each value its place in sorted order, counted from 0. For 5, 7, 5 the two fives share
    // places 0 and 1 and get 0.5 each, while 7 gets 2. Starting at 0 does no harm, as the means
    // are subtracted later.
    auto ranks = [](const std::vector<double>& v) {
        std::vector<size_t> order(v.size());
        for (size_t i = 0; i < v.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
        std::vector<double> r(v.size());
        for (size_t i = 0; i < order.size();) {
            size_t j = i;
            while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
            for (size_t k = i; k <= j; ++k) r[order[k]] = 0.5 * double(i + j);
            // Jumps past the whole run of ties, whose ranks are all set.
            i = j + 1;
        }
        return r;
    };
    const std::vector<double> rx = ranks(x), ry = ranks(y);
    const double n = double(x.size());
    double mx = 0, my = 0, sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += rx[i] / n, my += ry[i] / n;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (rx[i] - mx) * (ry[i] - my);
        sxx += (rx[i] - mx) * (rx[i] - mx);
        syy += (ry[i] - my) * (ry[i] - my);
    }
    // A series whose values are all equal has no spread; the answer is then 0 instead of a
    // division by zero. Empty series end here as well.
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

void Measure(const LevelFitCheck& check, std::vector<Measured>& levels, const MeasureArgs& a) {
    // Without orders `lost` stays 0, and the divisions by a.orders below are never reached.
    if (a.orders <= 0) return;
    const size_t runs = levels.size() * size_t(a.orders);
    // Level and order are packed into one job number. With 20 orders, job 47 is level 47 / 20 = 2
    // of the list with seed 47 % 20 + 1 = 8. Each level thus meets the same seeds, 1 to a.orders.
    const auto answers = WorkerPool::Map(runs, a.jobs, [&](size_t job) {
        const Measured& m = levels[job / size_t(a.orders)];
        const uint32_t seed = uint32_t(job % size_t(a.orders)) + 1;
        return check.Check(*m.level, FitOptions::Order::Shuffled, a.set->fixedZ, a.set->shapeSet, seed)
                       .result.Won()
                   ? std::string("won")
                   : std::string("lost");
    });
    // The tally is made here from the collected answers, so workers never write to `levels`. Any
    // answer but "won" counts as a loss.
    for (size_t job = 0; job < answers.size(); ++job)
        levels[job / size_t(a.orders)].lost += answers[job] != "won";
}

// Where each main level first appears in the difficulty table (its place in the run of levels).
std::vector<double> TablePlaces(const LevelDatabase& db, const LevelDatabase::Param& set, size_t mains) {
    const int tutorial = int(set.listTutorial.size());
    // A level the table never names keeps this place, behind every real entry.
    std::vector<double> place(mains, double(DifficultyTable::ENTRIES));
    const auto& table = db.dataConvertLevel.listParams;
    // Walking from the end lets the earliest entry write last, which leaves the first appearance
    // of a repeated level.
    for (size_t i = table.size(); i-- > 0;) {
        // Old_Level counts from 1 with the tutorial levels first. With 3 tutorial levels,
        // Old_Level 4 is main level 0, and 1 to 3 turn negative and are skipped.
        const int main = table[i].Old_Level - tutorial - 1;
        if (main >= 0 && size_t(main) < mains) place[size_t(main)] = double(i);
    }
    return place;
}

void Report(const std::vector<Measured>& levels, const LevelDatabase& db, const MeasureArgs& a) {
    std::vector<double> mainShares;
    for (const Measured& m : levels) {
        const double share = a.orders > 0 ? double(m.lost) / a.orders : 0;
        // Tutorial levels are printed but stay out of the median and the correlation.
        if (m.list == "main") mainShares.push_back(share);
        std::printf("%-9s %2zu  %-9s %3d balls  random orders lost %3.0f %% (%d/%d)\n", m.list.c_str(),
                    m.index + 1, m.level->levelPrefab.name.c_str(), Balls(*m.level), 100 * share, m.lost,
                    a.orders);
    }
    // The summary covers at most the first 50 main levels, fewer when the set is shorter.
    const std::vector<double> first50(mainShares.begin(),
                                      mainShares.begin() + long(std::min<size_t>(50, mainShares.size())));
    // Asking for as many places as there are shares keeps both series equally long, as
    // RankCorrelation needs.
    std::vector<double> places = TablePlaces(db, db.*(a.set->param), first50.size());
    // With no orders the shares are all placeholders of 0, so there is nothing to summarise.
    if (a.orders <= 0) return;
    std::printf(
        "measure: main levels 1-%zu: median share lost %.0f %%; rank correlation with the difficulty table "
        "%.2f\n",
        first50.size(), 100 * Median(first50), RankCorrelation(places, first50));
}

// The bot on each main level, as the game plays them in list order after the tutorial.
void ReportBot(const std::filesystem::path& assets, const LevelDatabase& db, const MeasureArgs& a) {
    if (!a.set->gameFlag) {
        std::printf("measure: the game never plays the %s set as it is; no bot run\n", a.set->name);
        return;
    }
    const LevelDatabase::Param& set = db.*(a.set->param);
    const int tutorial = int(set.listTutorial.size());
    std::vector<int> profileLevels;
    // The profile numbers tutorial levels first, from 1: after 3 of them, main level 0 is profile
    // level 4.
    for (size_t i = 0; i < std::min<size_t>(50, set.listLevel.size()); ++i)
        profileLevels.push_back(tutorial + 1 + int(i));
    const std::vector<LevelOutcome> outcomes = PlayEachLevel(assets, profileLevels, a.jobs, a.set->gameFlag);
    int won = 0, helped = 0, undos = 0, shakes = 0, restarts = 0, skips = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const LevelOutcome& o = outcomes[i];
        std::printf("bot main %2zu (level %3d): %s\n", i + 1, profileLevels[i],
                    AutoplayBot::Describe(o).c_str());
        won += o.result == "won";
        // Counts a level once however many helps it took; the sums below count each help.
        helped += o.undos + o.shakes + o.restarts + o.skips > 0;
        undos += o.undos, shakes += o.shakes, restarts += o.restarts, skips += o.skips;
    }
    std::printf(
        "measure: the bot won %d of %zu main levels (%.0f %%); "
        "helps in %d: %d undo, %d shake, %d restart, %d skip\n",
        won, outcomes.size(), outcomes.empty() ? 0.0 : 100.0 * won / double(outcomes.size()), helped, undos,
        shakes, restarts, skips);
}

}  // namespace

int RunMeasure(int argc, char** argv) {
    MeasureArgs a;
    const MakerStart start = StartMakerCommand("measure", USAGE, argc, argv, [&](std::string& assetsOption) {
        const std::string error = ParseArgs(argc, argv, a);
        assetsOption = a.assets;
        return error;
    });
    if (start.exit >= 0) return start.exit;
    const std::filesystem::path& assets = start.assets;
    GameContent content;
    // Loading comes before any measuring, as both the level list and the fit check use the config.
    if (auto loadError = content.Load(assets)) {
        std::cerr << "plumbix measure: " << loadError->what() << '\n';
        return EXIT_NO_GAME;
    }
    const LevelDatabase& db = content.config->levelDatabase;
    const LevelDatabase::Param& set = db.*(a.set->param);
    std::vector<Measured> levels;
    // Tutorial levels go in first; the list name tells the two kinds apart later.
    for (size_t i = 0; i < set.listTutorial.size(); ++i)
        levels.push_back({"tutorial", i, &set.listTutorial[i]});
    for (size_t i = 0; i < set.listLevel.size(); ++i) levels.push_back({"main", i, &set.listLevel[i]});
    const LevelFitCheck check(*content.config);
    Measure(check, levels, a);
    Report(levels, db, a);
    if (a.bot) ReportBot(assets, db, a);
    // The ranking needs measured shares, so with --orders 0 no file is written.
    if (!a.difficultyCsv.empty() && a.orders > 0) {
        std::vector<float> share;
        for (const Measured& m : levels) {
            // Keeps the main levels in set order. Tutorial levels are not ranked; only their
            // number goes to Build.
            if (m.list == "main") share.push_back(float(m.lost) / float(a.orders));
        }
        std::ofstream(a.difficultyCsv)
            << DifficultyTable::Csv(DifficultyTable::Build(int(set.listTutorial.size()), share));
        std::printf("measure: difficulty table ranked by share lost written to %s\n",
                    a.difficultyCsv.c_str());
    }
    engine::SceneManager::ResetAll();
    return EXIT_OK;
}

}  // namespace app
