#pragma once

/// Shared helpers of the meta-game screens.
class Constants {
  public:
    /// The random theme pick (ThemePick) over the profile and configuration in the registry.
    static int RadomTheme();
};
