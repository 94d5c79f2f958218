#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/PreferenceStore.h"
#include "engine/time/Log.h"
#include "services/data/JsonDotNetModule.h"
#include "services/data/PrefsDataModule.h"
#include "services/data/SecurePrefsDataModule.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {

/// A preference store in a fresh folder with the normal and the secure store over it.
struct StoreFixture : ::testing::Test {
    plumbix::test::TempDir dir;
    std::unique_ptr<engine::PreferenceStore> prefs =
        std::make_unique<engine::PreferenceStore>(dir / "prefs.sqlite3");
    JsonDotNetModule json;
    std::unique_ptr<PrefsDataModule> normal = std::make_unique<PrefsDataModule>(json, *prefs);
    std::unique_ptr<SecurePrefsDataModule> secure = std::make_unique<SecurePrefsDataModule>(json, *prefs);

    StoreFixture() { engine::Log::SetEcho(false); }

    /// Saves, then opens the file again as the next launch would.
    void Relaunch() {
        prefs->Save();
        normal.reset();
        secure.reset();
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.sqlite3");
        normal = std::make_unique<PrefsDataModule>(json, *prefs);
        secure = std::make_unique<SecurePrefsDataModule>(json, *prefs);
    }
    IDataService& Store(DataType type) {
        return type == DataType::Secure ? static_cast<IDataService&>(*secure) : *normal;
    }
};

}  // namespace Korvo::test
