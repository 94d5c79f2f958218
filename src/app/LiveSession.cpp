/*
 * Runs the game through its host and answers questions about it, mostly by passing them on to the
 * readouts. Its own state is the serial of the last level seen and the number noted for it. Both
 * Frame overloads refresh that pair after the host has advanced, and Level() uses it to number the
 * view.
 */
#include "app/LiveSession.h"

#include "app/AdsReadout.h"
#include "app/GameHost.h"
#include "app/GameReadout.h"
#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"

namespace app {

LiveSession::LiveSession(GameHost& host) : m_host(host) {
    // Notes a level that is already there before the first frame.
    TrackLevel();
}

void LiveSession::Frame() {
    m_host.Frame();
    TrackLevel();
}

void LiveSession::Frame(double seconds) {
    m_host.Frame(seconds);
    TrackLevel();
}

// The profile's level is read only when the serial changes. If level 5 is on screen and the
// profile moves on to 6, the number stays 5 until a level with a new serial appears.
void LiveSession::TrackLevel() {
    const int serial = GameReadout::LevelSerial();
    if (serial == m_levelSerial) return;
    m_levelSerial = serial;
    m_levelNumber = GameReadout::ProfileLevel();
}

std::optional<LevelView> LiveSession::Level() const {
    std::optional<LevelView> level = GameReadout::Level();
    // A serial not yet noted belongs to a level that appeared since the last Frame; this const
    // method cannot note it, so the profile's current level is used.
    if (level) level->number = level->serial == m_levelSerial ? m_levelNumber : GameReadout::ProfileLevel();
    return level;
}

std::vector<SpawnButtonView> LiveSession::Buttons() const {
    return GameReadout::Buttons();
}
nlohmann::json LiveSession::Records() const {
    return GameReadout::Records();
}
void LiveSession::SetField(const std::string& path, const nlohmann::json& value) {
    GameReadout::SetField(path, value);
}
nlohmann::json LiveSession::Events() const {
    return GameReadout::Events();
}

std::map<std::string, bool> LiveSession::Popups() const {
    return GameReadout::Popups();
}

nlohmann::json LiveSession::Generator() const {
    return GameReadout::Generator();
}

AdsView LiveSession::Ads() const {
    return AdsReadout::Ads();
}
std::optional<std::string> LiveSession::SteerAds(const std::string& field, const std::string& value) {
    return AdsReadout::Steer(field, value);
}
std::optional<std::string> LiveSession::Cheat(const std::string& text, const std::vector<std::string>& args) {
    _KorvoModules::CheatCode* menu = _KorvoModules::ModuleController::cheatCode();
    // A missing menu is answered with a message, in the same optional that carries the menu's own
    // answer.
    if (!menu) return "the scene has no developer menu";
    return menu->Run(text, args);
}

}  // namespace app
