/*
 * Moves the player's profile between the secure store and Pool. At awake the configuration is
 * published first, then the profile is read, repaired and put in Pool, where a later save picks it
 * up. Gold and unlock events only mark a save as pending and the next update writes it, while
 * pausing and quitting write at once. A save needs an earlier load that found the store, which
 * m_IsLoaded records.
 */
#include "game/profile/DataController.h"

#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "game/profile/ProfileCheck.h"
#include "services/controller/ServicesController.h"

using engine::Log;

namespace {
// Null while no services controller is registered, so callers test it before use.
Korvo::IDataService* SecureStore() {
    auto* services = Controllers::Get<Korvo::ServicesController>();
    return services ? &services->DataSecure() : nullptr;
}
}  // namespace

void DataController::LocateController() {
    Controllers::Add<DataController>(this);
}

void DataController::BehaviourAwake() {
    // Published before LoadData because the profile check there takes the shop from Config().
    if (m_GameConfig)
        Pool::Set<GameConfig>(m_GameConfig);
    else
        Log::Error("DataController: no game configuration is set; the defaults serve");
    m_GameData = Pool::Get<Korvo::Game>();
    LoadData();
}

void DataController::LoadData() {
    Korvo::IDataService* secure = SecureStore();
    PlayerSecret loaded = *Pool::Get<PlayerSecret>();
    if (secure) {
        loaded = secure->GetObjectKeepingUnreadable<PlayerSecret>(PLAYER_DATA_KEY, std::move(loaded));
        m_IsLoaded = true;
    } else {
        Log::Error(
            "DataController: the services controller is not registered; the profile is neither "
            "loaded nor saved");
    }
    // Runs before the check so that a new profile, whose levels are 0, becomes level 1 without a
    // warning about a bad stored value.
    loaded.AfterInit();
    for (const std::string& fix : CheckProfile(loaded, Config().dataShop))
        Log::Warning("stored profile: " + fix);
    Pool::Set(std::make_shared<PlayerSecret>(std::move(loaded)));
    // Fetched again because Pool now holds a new object.
    m_PlayerSecret = Pool::Get<PlayerSecret>();
    m_PlayerSecret->lastVersion = engine::Application::version();
    Log::Info("Application.version " + engine::Application::version());
}

void DataController::SaveData() {
    if (Pool::Get<Korvo::Game>()->isDebugReset) return;
    Korvo::IDataService* secure = SecureStore();
    if (!m_IsLoaded || !secure) {
        Log::Error("DataController: the profile was never loaded; not saved");
        return;
    }
    // Cleared by a direct save too, so a request still pending does not write the same state
    // again.
    m_IsSavePending = false;
    secure->SetObject(PLAYER_DATA_KEY, *Pool::Get<PlayerSecret>());
    // The services stage their record in the same store and commit both at once: a kill
    // never leaves a profile paid for a purchase whose no-ads switch was not written.
    Controllers::Get<Korvo::ServicesController>()->SaveData();
}

void DataController::BehaviourUpdate(float) {
    // Several changes between two updates share one write.
    if (m_IsSavePending) SaveData();
}

void DataController::BehaviourPauseApp(bool pause) {
    if (pause) SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
}

void DataController::BehaviourStart() {
    EventController::RaiseEvent(EventList::NONE);
    Log::Info("emptyConfig : " + std::to_string(Config().emptyConfig.configData));
}

void DataController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::NONE) Log::Info("event none");
    // Gold paid or spent, a skin or theme unlocked or chosen: kept even if the game dies next.
    if (gameEvent == EventList::GamePlay::GAME_ADD_GOLD || gameEvent == EventList::GamePlay::RESET_MODEL)
        SaveSoon();
}
