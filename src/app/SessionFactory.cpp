#include "app/SessionFactory.h"

#include "app/GameHost.h"
#include "app/LiveSession.h"
#include "scene/assembly/GameScene.h"

namespace app {

std::unique_ptr<GameSession> StartSession(GameHost& host, const SessionOptions& options, std::string* error) {
    if (std::optional<std::string> failed = scene::BuildGameScene({options.assets, options.startLevel})) {
        if (error) *error = *failed;
        return nullptr;
    }
    host.Frame();  // the bus's start steps build the first level
    return std::make_unique<LiveSession>(host);
}

}  // namespace app
