/*
 * Polls the level each frame and, once it has stayed stuck for SETTLE_TIME, shows a banner naming
 * the ways out and pulses their buttons. Update rebuilds the list of ways every frame, and Show
 * compares it with the text and pulses already running, so only differences take effect. Hide
 * undoes all of it and is harmless to repeat, which Update relies on while the level is not stuck.
 */
#include "ui/coach/OverfullBanner.h"

#include <algorithm>
#include <cctype>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "ui/coach/CoachQueries.h"
#include "ui/hud/InGameGroup.h"

std::string OverfullBanner::HelpText(const std::vector<std::string>& ways) {
    std::string help;
    for (size_t i = 0; i < ways.size(); ++i) {
        // With three ways, the second is preceded by a comma and the last by " or "; two ways get
        // " or " alone.
        if (i > 0) help += i + 1 == ways.size() ? " or " : ", ";
        help += ways[i];
    }
    // The cast matters because toupper is undefined for negative char values.
    if (!help.empty()) help[0] = char(std::toupper(static_cast<unsigned char>(help[0])));
    return help.empty() ? "Too full!" : "Too full! " + help;
}

void OverfullBanner::Update() {
    if (!IsOverfull(engine::Time::unscaledDeltaTime())) {
        Hide();
        return;
    }
    Show(WaysOut());
}

void OverfullBanner::OnDisable() {
    Hide();
}

bool OverfullBanner::IsOverfull(float dt) {
    Level* level = CoachQueries::LevelInPlay();
    // The null test must stay first, since the later terms dereference the level.
    const bool stuck =
        level && level->IsFull() && CoachQueries::EveryBallDropped() && CoachQueries::BallsAtRest(*level);
    if (!stuck) {
        // The rest must be unbroken: 0.5 s at rest followed by one unsettled frame starts again
        // from zero.
        m_AtRest = 0.f;
        return false;
    }
    m_AtRest += dt;
    return m_AtRest >= SETTLE_TIME;
}

std::vector<OverfullBanner::Way> OverfullBanner::WaysOut() {
    std::vector<Way> ways;
    InGameGroup* h = hud.Get();
    if (!h) return ways;
    auto offer = [&](const engine::Ref<engine::Button>& button, const char* words, bool pulses) {
        if (button && button->gameObject().activeInHierarchy() && button->interactable())
            ways.push_back({button, words, pulses});
    };
    // The undo button pulses by itself once its free undos are used up.
    offer(h->btnUndo, "undo a ball", Game().undoCount > 0);
    offer(h->btnShakeTube, "shake", true);
    offer(h->btnCheckerRaise, "raise the line", false);  // it pulses by itself
    offer(h->btnRestart, "restart", true);
    return ways;
}

void OverfullBanner::Show(const std::vector<Way>& ways) {
    std::vector<std::string> words;
    for (const Way& way : ways) words.push_back(way.words);
    const std::string text = HelpText(words);
    // The label is written only when the wording changes; Hide clears m_Shown, so the next showing
    // writes it again.
    if (bannerTxt && text != m_Shown) bannerTxt->text = text;
    m_Shown = text;
    if (banner && !banner->activeSelf()) banner->SetActive(true);
    // Pulse what is on offer now; a way that went (or pulses by itself now) stops.
    std::erase_if(m_Pulses, [&](auto& pulse) {
        const bool keep = std::any_of(ways.begin(), ways.end(), [&](const Way& w) {
            return w.pulses && w.button.Get() == pulse.first.Get();
        });
        // The pulse loops without end, and once its entry is erased no handle here could stop it.
        if (!keep) pulse.second.Kill();
        return !keep;
    });
    for (const Way& way : ways) {
        if (!way.pulses) continue;
        const bool running = std::any_of(m_Pulses.begin(), m_Pulses.end(),
                                         [&](auto& pulse) { return pulse.first.Get() == way.button.Get(); });
        // Show runs every frame, so restarting a running pulse would hold the button at the start
        // of its swing.
        if (running) continue;
        engine::Transform& t = way.button->transform();
        // Starting from 1 makes the swing run between 1 and PULSE_SCALE, whatever scale the button
        // was left at.
        t.SetLocalScale(engine::Vector3(1.f));
        m_Pulses.emplace_back(way.button, engine::Tween::DOScale(t, PULSE_SCALE, PULSE_TIME)
                                              .SetEase(engine::Ease::InOutSine)
                                              .SetLoops(-1, engine::LoopType::Yoyo));
    }
}

void OverfullBanner::Hide() {
    StopPulses();
    m_Shown.clear();
    if (banner && banner->activeSelf()) banner->SetActive(false);
}

void OverfullBanner::StopPulses() {
    for (auto& [button, tween] : m_Pulses) {
        tween.Kill();
        // A pulse can be cut anywhere in its swing, so the normal size is put back by hand.
        if (button) button->transform().SetLocalScale(engine::Vector3(1.f));
    }
    m_Pulses.clear();
}

void OverfullBanner::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(banner);
    visitor(bannerTxt);
    visitor(hud);
}
