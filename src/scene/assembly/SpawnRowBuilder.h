#pragma once

class BottomButtonGroup;
class GamePlayGroup;
namespace engine {
class Transform;
}

struct SpawnRowDesc;

namespace scene {

/// The spawn-button row: its two button templates (the first design and the `isUIv1` one) in
/// the template library, and the row itself under `parent` (an interface rect along the
/// bottom of the screen) with the display balls drawn by the play area's row camera over the
/// buttons.
BottomButtonGroup* BuildSpawnRow(engine::Transform& parent, const SpawnRowDesc& desc, GamePlayGroup& group);

}  // namespace scene
