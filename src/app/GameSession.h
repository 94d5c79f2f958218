#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace app {

/// A spawn button as the runner and the bot see it.
struct SpawnButtonView {
    bool active = false;  ///< in the hierarchy
    int ballCount = 0;
    int size = 0;  ///< BallSize as its number
    float timeInterval = 0;
    engine::Vector2 screen{0, 0};  ///< centre of its pressable rect, screen pixels
};

struct BallView {
    int id = 0;  ///< instance id
    std::string size;
    engine::Vector3 position{0.f};
    bool isTrigger = false;
    bool isInTube = false;
    bool isMainBall = false;
    float speed = 0;               ///< linear speed, for "has it settled"
    engine::Vector2 screen{0, 0};  ///< where the main camera shows it
};

/// The boss countdowns of the level in play.
struct BossView {
    std::string type = "None";  ///< "None", "BallDrop", "TimeAttack", "LineDown"
    float timeLeft = 0;         ///< time-attack seconds left
    float dropCountdown = 0;    ///< seconds to the next automatic drop
    float dropProgress = 0;     ///< the drop bar's fill, 0 to 1
};

/// An effect object playing now (a ball's removal burst).
struct EffectView {
    std::string name;
    engine::Vector3 position{0.f};
};

struct LevelView {
    int serial = 0;  ///< the level object's instance id: a retried level is a new one
    int number = 0;
    std::string templateName;
    int totalBall = 0;
    std::string stateGame;  ///< "Play", "GameOver", "GameEnd"
    float checkerY = 0;
    std::vector<int> touching;
    std::vector<BallView> balls;
    int allBalls = 0;
    std::string checkerColor;  ///< "#RRGGBBAA" of the line as drawn
    std::string checkerLine;   ///< "2D" or "3D": which line is drawn
    int ghostBalls = 0;        ///< undone balls flying back to their buttons
    std::vector<EffectView> effects;
    BossView boss;
};

struct AdsView {
    bool interstitialShown = false;
    bool rewardedShown = false;
    bool rewardedPaid = false;
    bool bannerShown = false;
};

/// What the scenario runner, the state dump and the autoplay bot need from a running game:
/// frames, the game's records and the parts that are not plain UI. The UI itself is read
/// and pressed through the live scene (UiWalk, PointerDriver), so both go through the same
/// input path a player uses.
class GameSession {
  public:
    virtual ~GameSession() = default;

    /// One frame of 1/60 s of game time.
    virtual void Frame() = 0;

    /// The level in play, if any.
    virtual std::optional<LevelView> Level() const = 0;
    /// The spawn buttons in row order.
    virtual std::vector<SpawnButtonView> Buttons() const = 0;

    /// {"Game": {...}, "PlayerSecret": {...}, "ServiceData": {...}}: every field by name.
    virtual nlohmann::json Records() const = 0;
    /// "Record.field" to a JSON value; throws std::exception naming the field on failure.
    virtual void SetField(const std::string& path, const nlohmann::json& value) = 0;

    /// Popup name -> shown.
    virtual std::map<std::string, bool> Popups() const = 0;
    /// The developer menu's level generator: {"running", "levels", "levelsDone", "seconds",
    /// "tube", "balls"}, or null when the game has none.
    virtual nlohmann::json Generator() const { return nullptr; }
    virtual AdsView Ads() const = 0;
    /// The advert stand-in's `ads FIELD VALUE`; an error text, or empty when applied.
    virtual std::optional<std::string> SteerAds(const std::string& field, const std::string& value) = 0;
    /// Every pushed analytics event: [{"name", "value", "params"}, ...].
    virtual nlohmann::json Events() const = 0;
    /// Runs a developer-menu entry by its text; an error text when there is none or it failed.
    virtual std::optional<std::string> Cheat(const std::string& text,
                                             const std::vector<std::string>& args) = 0;
};

}  // namespace app
