#pragma once

namespace kestrova {

/// Whether a tutorial leads the player (Tutorial) or the player plays freely (Game).
enum class GameState
{
    Game,
    Tutorial
};

} // namespace kestrova
