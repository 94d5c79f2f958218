/*
 * Checks a list of cheat entries keyed by their button text: adding, looking up, removing,
 * searching, and hiding a class's entries as a group. The tests compare texts in order, because
 * order is part of the result: an entry that is added again or brought back goes to the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat/CheatCodeList.h"

namespace {

using _KorvoModules::CheatCodeList;
using _KorvoModules::CheatCodeType;

std::vector<std::string> Texts(const std::vector<CheatCodeList::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e->buttonText);
    return out;
}

TEST(CheatCodeList, TheSameTextReplacesTheEntryAndMovesItToTheEnd) {
    CheatCodeList list;
    list.Add(CheatCodeType::Button, "Set Level");
    list.Add(CheatCodeType::Button, "Add Gold");
    // Add returns the entry it made, so its inputs can be filled in place.
    list.Add(CheatCodeType::ButtonWithInputText, "Set Level").inputParams.push_back({"", "10"});
    EXPECT_EQ(Texts(list.Entries()), (std::vector<std::string>{"Add Gold", "Set Level"}));
    EXPECT_EQ(list.Get("Set Level")->type, CheatCodeType::ButtonWithInputText);
    EXPECT_EQ(list.Get("set level"), nullptr) << "identity is the exact text";
    list.Remove("Add Gold");
    EXPECT_EQ(Texts(list.Entries()), (std::vector<std::string>{"Set Level"}));
}

TEST(CheatCodeList, SearchIgnoresLetterCaseAndKeepsTheListOrder) {
    CheatCodeList list;
    for (const char* text : {"Set Level", "Add Gold", "PlayerSecret/level", "Add Level", "LEVEL UP"})
        list.Add(CheatCodeType::Button, text);
    // Search matches anywhere in the text and ignores case, unlike Get, which needs the exact
    // text.
    EXPECT_EQ(Texts(list.Shown("level")),
              (std::vector<std::string>{"Set Level", "PlayerSecret/level", "Add Level", "LEVEL UP"}));
    EXPECT_EQ(Texts(list.Shown("GOLD")), (std::vector<std::string>{"Add Gold"}));
    EXPECT_EQ(list.Shown("").size(), 5u);
    EXPECT_TRUE(list.Shown("boss").empty());
}

TEST(CheatCodeList, AClassesFieldEntriesHideAndComeBackAtTheEnd) {
    CheatCodeList list;
    // Gamer begins with the class name but has no slash after it, so toggling Game must leave it
    // alone.
    for (const char* text : {"Game/isHaveShop: False", "Add Gold", "Game/undoCount", "Gamer"})
        list.Add(CheatCodeType::Button, text);
    // The result is the new state: false once the entries are hidden, true once they are shown
    // again.
    EXPECT_FALSE(list.ToggleClassParam("Game"));
    EXPECT_EQ(Texts(list.Entries()), (std::vector<std::string>{"Add Gold", "Gamer"}));
    EXPECT_TRUE(list.IsHidden("Game"));
    EXPECT_TRUE(list.ToggleClassParam("Game"));
    EXPECT_EQ(Texts(list.Entries()),
              (std::vector<std::string>{"Add Gold", "Gamer", "Game/isHaveShop: False", "Game/undoCount"}));
    EXPECT_FALSE(list.IsHidden("Game"));
}

}  // namespace
