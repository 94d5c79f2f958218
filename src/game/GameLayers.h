#pragma once

/// The layers this game's templates, configuration and cameras name.
namespace GameLayerTable {

/// Names them in the current engine context, in the slots they have always had (stored
/// masks are numbers). Every game start and every reading of the game's assets calls it;
/// calling it again changes nothing.
void Install();

}  // namespace GameLayerTable
