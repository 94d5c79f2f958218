#include "app/SessionFactory.h"

namespace app {

std::unique_ptr<GameSession> StartSession(GameHost&, const SessionOptions&, std::string* error) {
    // The scene assembly (src/scene) has not landed in this build yet.
    if (error) *error = "the game scene is not assembled in this build";
    return nullptr;
}

}  // namespace app
