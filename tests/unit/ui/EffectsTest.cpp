// The coin burst, the card turn and the reveal with its claim.
#include <cstdint>

#include "UiHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/EventList.h"
#include "ui/effects/CardBase.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/effects/EffectReceiveItem.h"

namespace uitest {
namespace {

// Builds the burst on a 540 by 960 canvas centred at (270, 480), with hidden coins in a hidden
// container and a counter icon at (500, 900) as their goal. The effect flies the coins to the icon
// and sends UPDATE_MONEY_TEXT events, which the tests read back from events.
class CoinBurstTest : public UiHost {
  protected:
    EffectCoinClaim* effect = nullptr;
    engine::GameObject* target = nullptr;

    CoinBurstTest() {
        engine::GameObject* canvas = UiObject("Canvas");
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({540.f, 960.f});
        canvas->transform().SetPosition({270.f, 480.f, 0.f});
        engine::GameObject* holder = UiObject("effectCoin", &canvas->transform());
        effect = holder->AddComponent<EffectCoinClaim>();
        engine::GameObject* coins = UiObject("EffectCoins", &holder->transform());
        // These ten pictures are the upper limit of coins in a burst. They start hidden, and the
        // effect turns on as many as it needs.
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* coin = UiObject("coin", &coins->transform());
            coin->SetActive(false);
            effect->effectCoins.push_back(coin->GetComponent<engine::RectTransform>());
        }
        coins->SetActive(false);
        effect->EffectCoins = coins;
        target = UiObject("goldIcon", &canvas->transform());
        target->transform().SetPosition({500.f, 900.f, 0.f});
        effect->coinDes = target;
    }
    // Reads each coin's own flag, so the result does not depend on whether the container is shown.
    int Shown() const {
        int n = 0;
        for (const auto& coin : effect->effectCoins) n += coin->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Picks the money updates out of the recorded events by index, since names and params are
    // parallel lists. An update without an int64 total becomes -1, which tells a plain redraw from
    // a running total.
    std::vector<int64_t> Totals() const {
        std::vector<int64_t> out;
        for (size_t i = 0; i < events->names.size(); ++i) {
            if (events->names[i] != EventList::GamePlay::UPDATE_MONEY_TEXT) continue;
            const auto* total = EventParam::As<int64_t>(events->params[i].p0);
            out.push_back(total ? *total : -1);
        }
        return out;
    }
};

TEST_F(CoinBurstTest, OneCoinPerGoldUpToThePictures) {
    struct Case {
        int64_t money;
        int coins;
    };
    // 500 gold is capped at ten coins, and 0 gold shows no coin but still opens the container.
    const Case kCases[] = {{3, 3}, {500, 10}, {10, 10}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.money);
        effect->SpawnEffect(c.money, 1000 + c.money);
        EXPECT_EQ(Shown(), c.coins);
        EXPECT_EQ(effect->EffectCoins->activeSelf(), true);
        effect->StopEffect();
        EXPECT_EQ(Shown(), 0);
        EXPECT_FALSE(effect->EffectCoins->activeSelf());
    }
}

TEST_F(CoinBurstTest, CoinsLandInTheCounterWithRunningTotals) {
    effect->SpawnEffect(25, 125);
    // Spread points reached by 0.74 s, every coin in by 1.065 s.
    Run(0.25);
    EXPECT_EQ(Shown(), 10) << "still flying";
    Run(0.85);
    EXPECT_EQ(Shown(), 0);
    // The first entry is the total before the gain, 125 - 25 = 100. Each landing adds 25 / 10 = 2
    // in whole numbers, and the last coin goes from 118 straight to 125, so the remainder of the
    // division is not lost.
    const std::vector<int64_t> expected = {100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 125};
    EXPECT_EQ(Totals(), expected);
    Frames(2);
    EXPECT_FALSE(effect->EffectCoins->activeSelf()) << "the container hides when the burst ends";
    EXPECT_FALSE(effect->IsPlaying());
    const engine::Vector3 landed = effect->effectCoins[0]->transform().position();
    EXPECT_NEAR(landed.x, 500.f, 0.5f);
    EXPECT_NEAR(landed.y, 900.f, 0.5f);
}

TEST_F(CoinBurstTest, ANewGainRestartsFromTheCentreAndACutBurstShowsTheRealGold) {
    effect->SpawnEffect(10, 110);
    Run(0.5);
    // Cuts the first burst in mid-flight. The counter starts again at 115 - 5 = 110, and the coins
    // go back to the centre, anchored x 0, instead of flying on from where they were.
    effect->SpawnEffect(5, 115);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(effect->effectCoins[0]->anchoredPosition().x, 0.f);
    EXPECT_EQ(effect->ShownTotal(), 110);
    // Both lists are cleared because Totals pairs them by index; the redraw from StopEffect is
    // then the only entry.
    events->names.clear();
    events->params.clear();
    effect->StopEffect();
    EXPECT_EQ(Totals(), std::vector<int64_t>{-1}) << "a plain redraw: the counter shows the player's gold";
}

// k is the index of the coin that has landed, -1 before the first. The total is endMoney - money
// plus k + 1 whole shares, and the last coin gives endMoney itself: 3 gold in 3 coins ending at 53
// gives 50 + 2 = 52 for k = 1. With a count of 0 the starting total must come out without a
// division by zero.
TEST(CoinTotalsTest, RunningTotals) {
    struct Case {
        int64_t money, endMoney;
        int count, k;
        int64_t total;
    };
    const Case kCases[] = {
        {25, 125, 10, -1, 100}, {25, 125, 10, 0, 102}, {25, 125, 10, 8, 118},
        {25, 125, 10, 9, 125},  {3, 53, 3, 1, 52},     {0, 40, 0, -1, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(EffectCoinClaim::RunningTotal(c.money, c.endMoney, c.count, c.k), c.total);
    }
}

// Wires a reveal by hand from a two-sided card, a glow and a claim button. The card's local height
// of 40 is where its rise must end, and claims counts the calls to the owner's action.
class CardTest : public UiHost {
  protected:
    EffectReceiveItem* effect = nullptr;
    CardBase* card = nullptr;
    engine::GameObject* glow = nullptr;
    engine::Button* claim = nullptr;
    int claims = 0;

    CardTest() {
        engine::GameObject* root = UiObject("effectReceive");
        root->SetActive(false);  // authored: wakes with its references set
        effect = root->AddComponent<EffectReceiveItem>();
        engine::GameObject* cardObject = UiObject("card", &root->transform());
        cardObject->transform().SetLocalPosition({0.f, 40.f, 0.f});
        card = cardObject->AddComponent<CardBase>();
        card->faceDown = UiObject("faceDown", &cardObject->transform());
        card->faceUp = UiObject("faceUp", &cardObject->transform());
        effect->imgBall = UiObject("imgBall", &card->faceUp->transform())->AddComponent<engine::Image>();
        glow = UiObject("glow", &root->transform());
        claim = UiObject("claim", &root->transform())->AddComponent<engine::Button>();
        claim->gameObject().AddComponent<engine::Image>();
        effect->glowEffect = glow;
        effect->buttonClaim = claim;
        effect->cardEffect = card;
        effect->onClaimCard = [this] { ++claims; };
    }
};

TEST_F(CardTest, TheCardRisesTurnsAndOffersTheClaim) {
    int faceUpAt = -1, doneAt = -1, frame = 0;
    // The callbacks read frame by reference, and the loop raises it before running the frame, so
    // each stores the number of the frame it fired in.
    card->onFaceUp = [&] { faceUpAt = frame; };
    effect->StartEffect(nullptr, [&] { doneAt = frame; });
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(claim->gameObject().activeSelf());
    EXPECT_TRUE(card->faceDown->activeSelf());
    // The rise begins 1000 below the resting height, at -960.
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, 40.f - 1000.f);
    for (frame = 1; frame <= 60; ++frame) Frames(1);
    // Face up at 0.75 s, done at 0.9 s (frames of 1/60 s).
    EXPECT_NEAR(faceUpAt, 45, 1);
    EXPECT_NEAR(doneAt, 54, 1);
    EXPECT_TRUE(card->faceUp->activeSelf());
    EXPECT_FALSE(card->faceDown->activeSelf());
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, 40.f);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.f);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(claim->gameObject().activeSelf());
}

TEST_F(CardTest, WithoutAnActionTheEndOnlyShowsTheGlowAndTheClaim) {
    effect->StartEffect(nullptr, nullptr);
    Run(1.0);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(claim->gameObject().activeSelf());
    // The end of the reveal only offers the claim; the owner's action waits for a press.
    EXPECT_EQ(claims, 0);
}

TEST_F(CardTest, EachClaimPressHidesTheCardAndTellsTheOwnerOnce) {
    effect->StartEffect(nullptr, nullptr);
    Run(1.0);
    claim->Click();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    // The first press hid the effect's root and the button with it, so this one must not count.
    // Starting the effect again shows the button and allows one more claim.
    claim->Click();
    EXPECT_EQ(claims, 1) << "a hidden claim button cannot be pressed";
    effect->StartEffect(nullptr, nullptr);
    Run(1.0);
    claim->Click();
    EXPECT_EQ(claims, 2);
}

TEST_F(CardTest, StartingAgainDuringATurnStartsFromBelow) {
    effect->StartEffect(nullptr, nullptr);
    // 0.6 s lies before the face-up moment at 0.75 s, so the new start interrupts a card in
    // motion. It has to restore height, scale and side, and must not take the current height as
    // the new resting place.
    Run(0.6);
    effect->StartEffect(nullptr, nullptr);
    EXPECT_FLOAT_EQ(card->transform().localPosition().y, 40.f - 1000.f);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.f);
    EXPECT_TRUE(card->faceDown->activeSelf());
    Run(1.0);
    EXPECT_TRUE(card->faceUp->activeSelf());
}

}  // namespace
}  // namespace uitest
