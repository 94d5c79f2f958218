#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"
#include "services/controller/ABTestConfig.h"

/// Turns the A/B tests into the game's feature flags. Its awake step sets every concluded
/// test's retained outcome, applies the running mapping with its default variant and keeps
/// the current test (the last configured one) for the developer menu. It must wake after
/// the services controller (which assigns the variants) and the data controller.
class ABTestController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
  public:
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string&, EventParam) override {}
    void BehaviourAwake() override;
    void BehaviourStart() override {}

    /// The in-game UI's refresh for changed flags (UIGroup::UpdateUIAbtest); the UI installs
    /// it. Without one the refresh does nothing.
    static void SetUIRefresh(std::function<void()> refresh);
    static void UpdateUIAbtest();

    /// The test the developer menu switches, and its value at the awake step; none when no
    /// test is configured.
    const std::optional<Korvo::ABTestConfig>& CurrentTest() const { return m_CurrentTest; }
    int CurrentValue() const { return m_CurrentValue; }
    /// A tester picked variant `index` of the current test: stored for the next launch;
    /// no flag changes until an applier exists for it.
    void PickCurrentVariant(int index);

    // Mapping (variant index to flags) and result (retained outcome) operations, by test date.
    void UpdateAbFullAds(int v);
    void ResultAbFullAds();
    void UpdateAbValue20201019(int v);
    void UpdateAbValue20201021(int v);
    void ResultAbValue20201021();
    void UpdateAbValue20201023(int v);
    void UpdateAbValue20201029(int v);
    void ResultAb20201029();
    void UpdateAbValue20201104(int v);
    void ResultAb20201104();
    void UpdateAbValue20201110(int v);
    void ResultAb20201110();
    void UpdateAbValue20201113(int v);
    void ResultAb20201113();
    void UpdateAbValue20201117(int v);
    void UpdateAbValue20201120(int v);
    void ResultAb20201120();
    void UpdateAbValue20201127(int v);
    void ResultAb20201127();
    void UpdateAbValue20201204(int v);
    void ResultAb20201204();
    void UpdateAbValue20201215(int v);
    void UpdateAbValue20201216(int v);
    void ResultAbValue20201216();
    void UpdateAbValue20230328(int v);
    void UpdateAbValue20240528(int v);
    void ResultAbValue20240528();

  private:
    /// Steps 5 and 6 of the awake step: the last configured test and its value.
    void ReadCurrentTest();

    std::optional<Korvo::ABTestConfig> m_CurrentTest;
    int m_CurrentValue = 0;
};
