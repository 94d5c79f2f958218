#pragma once
#include "services/data/PrefsDataModule.h"

namespace Korvo {

/// The secure store of the authoring environment: plain values, so that the editor's
/// preference viewer can read and edit them.
class SecurePrefsUtilModule final : public PrefsDataModule {
  public:
    using PrefsDataModule::PrefsDataModule;
};

}  // namespace Korvo
