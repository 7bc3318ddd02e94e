#pragma once

#include <QString>

#include <optional>

namespace kestrova::devserver {

// Draws the picture with this path under /pictures/, such as "crests/3.svg":
//   shirts/CLUB, keepers/CLUB, coaches/CLUB, crests/CLUB    by the club's index
//   emblems/SHAPE, emblems/MOTIF                            the layers of a player's emblem
//   stadiums/N, stadiums/N-stands, stadiums/N-roof          a stadium and its two masks
//   icons/MOTIF-TONE, badges/MOTIF-TONE                     square
//   products/joker-NAME                                     the art of a store product
//   backdrops/MOTIF-TONE, posters/MOTIF-TONE                upright; a poster shows its motif
//   cards/MOTIF-TONE                                        wide
//   banners/, billboards/, flyers/ + NAME-tr or NAME-en     with a slogan: a strip, a card, upright
std::optional<QString> DrawPicture(const QString& path);

} // namespace kestrova::devserver
