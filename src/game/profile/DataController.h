#pragma once
#include <memory>
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"
#include "game/profile/PlayerSecret.h"

/// Owns the profile's persistence: at the awake walk it publishes the configuration, makes
/// the game state and loads the profile from the services' secure store; it writes the
/// profile back, with the service data, at every level end, after every gold change or
/// unlock (purchases, rewards), and when the application pauses and when it quits.
class DataController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate,
                       public IEventPauseApp,
                       public IEventQuitApp {
  public:
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

    /// The scene's configuration, published in Pool at the awake step (authored).
    std::shared_ptr<GameConfig> m_GameConfig;

    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    void BehaviourPauseApp(bool pause) override;
    void BehaviourQuitApp() override;
    void BehaviourUpdate(float deltaTime) override;

    /// Reads the stored profile (a new one when none is stored) into Pool.
    void LoadData();
    /// Stores the profile and the service data in one transaction; nothing after the developer
    /// reset, nor when the load found no store (a blank profile would overwrite the stored one).
    void SaveData();
    /// SaveData at the next frame, once the handlers of the change that asks for it have run.
    void SaveSoon() { m_IsSavePending = true; }

  private:
    Korvo::Game* m_GameData = nullptr;
    PlayerSecret* m_PlayerSecret = nullptr;
    bool m_IsLoaded = false;
    bool m_IsSavePending = false;
};
