/*
 * Measures the autoplay bot over a list of levels, each played in a worker process. PlayEachLevel
 * hands the levels out in batches, PlayOne sets up a private data dir and plays one through
 * PlayIn, and the outcome travels back as JSON text to be rebuilt in the order of the list. A
 * level that gives no usable answer still gets its entry, marked unfinished.
 */
#include "app/BotMeasure.h"

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/ScratchDataDir.h"
#include "app/SessionFactory.h"
#include "devtools/generator/WorkerPool.h"
#include "engine/core/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Settings.h"

namespace app {
namespace {

// out goes both ways: its level picks what to start, and the bot's outcome then replaces it whole.
// Without a session it keeps what the caller put in.
void PlayIn(const std::filesystem::path& assets, const std::string& gameFlag, LevelOutcome& out) {
    engine::Settings::Set("app.headless", "true");
    // Nobody watches the adverts of a measuring run.
    for (const auto& [key, value] :
         {std::pair{"ads.duration", "0.1"}, {"ads.latency", "0.05"}, {"ads.initDelay", "0.05"}})
        engine::Settings::Set(key, value);
    if (!gameFlag.empty()) engine::Settings::Set("flags." + gameFlag, "true");  // the set's variant
    GameHost::Options options;
    options.devGui = false;
    // Declared before the session, so the session is destroyed first and the host it was started
    // on outlives it.
    GameHost host(options);
    std::string error;
    std::unique_ptr<GameSession> session = StartSession(host, {assets, out.level}, &error);
    if (session) out = AutoplayBot(*session).PlayLevel();
}

// Runs in a worker process of its own: a process holds one game.
std::string PlayOne(const std::filesystem::path& assets, int level, const std::string& gameFlag) {
    engine::SceneManager::ResetAll();  // the measuring process's templates are not this game's
    LevelOutcome out;
    out.level = level;
    out.result = "unfinished";
    // A fresh, private data dir per level; it outlives the game, whose quit still writes its
    // reminders there.
    ScratchDataDir data("");
    if (!data.error().empty()) {
        // The error text takes the place of the result, so AutoplayBot::Ended is false for it.
        out.result = data.error();
    } else {
        PlayIn(assets, gameFlag, out);
    }
    // These keys must match those PlayEachLevel reads: a field added on one side only falls back
    // to its default there.
    nlohmann::json j = {{"level", out.level}, {"balls", out.balls}, {"result", out.result}};
    j["undos"] = out.undos;
    j["shakes"] = out.shakes;
    j["restarts"] = out.restarts;
    j["skips"] = out.skips;
    j["simulated"] = out.simulatedSeconds;
    j["real"] = out.realMilliseconds;
    return j.dump();
}

}  // namespace

std::vector<LevelOutcome> PlayEachLevel(const std::filesystem::path& assets, const std::vector<int>& levels,
                                        int jobs, const std::string& gameFlag) {
    std::vector<std::string> answers;
    // jobs must be at least 1, as the loop advances by it. Seven levels with jobs 3 run as batches
    // of 3, 3 and 1, each finished before the next begins.
    for (size_t first = 0; first < levels.size(); first += size_t(jobs)) {
        const size_t n = std::min(size_t(jobs), levels.size() - first);
        const auto batch = WorkerPool::Map(n, int(n) > 1 ? int(n) : 2, [&](size_t i) {
            return PlayOne(assets, levels[first + i], gameFlag);
        });
        answers.insert(answers.end(), batch.begin(), batch.end());
    }
    std::vector<LevelOutcome> out;
    for (size_t i = 0; i < answers.size(); ++i) {
        // With exceptions off, broken text parses to a discarded value, which is no object, so the
        // defaults set below stand.
        const nlohmann::json j = nlohmann::json::parse(answers[i], nullptr, false);
        LevelOutcome o;
        o.level = levels[i];
        o.result = "unfinished";
        if (j.is_object()) {
            o.balls = j.value("balls", 0);
            o.undos = j.value("undos", 0);
            o.shakes = j.value("shakes", 0);
            o.restarts = j.value("restarts", 0);
            o.skips = j.value("skips", 0);
            o.result = j.value("result", std::string("unfinished"));
            o.simulatedSeconds = j.value("simulated", 0.0);
            o.realMilliseconds = j.value("real", 0.0);
        }
        out.push_back(o);
    }
    return out;
}

}  // namespace app
