#pragma once
// The program's own Song face: AR PL UMing's Simplified Chinese face cut down at build time to
// the characters of the program's texts, carried as a resource under a family name of its own,
// so that no installed font can stand in for it and none needs to be installed.

#include <QString>

namespace SongFace {

inline constexpr char kFamily[] = "Morvek Song";
inline constexpr char kResource[] = ":/font/MorvekSong.ttf";  // the face's file

// The family, registered with the application's font database on first use.
QString Family();

}  // namespace SongFace
