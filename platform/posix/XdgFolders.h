// The player's own folders, as the freedesktop.org rules name them: the base directories for data
// and configuration, and the pictures folder of the user directories (user-dirs.dirs).
#pragma once

#include <string>
#include <string_view>

namespace engine::posix {

// The variable's value when it is an absolute path; "" when it is unset, empty or relative, which
// the rules treat alike: a relative value would put the player's files wherever the game happened
// to be started, and an empty one at the root of the file system.
std::string AbsolutePathIn(const char* variable);

// $XDG_DATA_HOME, else ~/.local/share; "" when neither it nor HOME is an absolute path.
std::string DataHome();
// $XDG_CONFIG_HOME, else ~/.config; "" when neither it nor HOME is an absolute path.
std::string ConfigHome();
// $XDG_PICTURES_DIR, else the folder that user-dirs.dirs (in ConfigHome()) names, else ~/Pictures;
// "" when none of them is known.
std::string PicturesFolder();

// The folder the XDG_PICTURES_DIR line of a user-dirs.dirs text names, read as the file's own
// tools write it: XDG_PICTURES_DIR="$HOME/Imagens" (only a leading $HOME is expanded, to `home`)
// or an absolute path, in double quotes, with backslashes escaping the next character. The last
// line that names a folder counts; one naming a relative path, or $HOME with no `home`, names none.
// "" when no line does.
std::string PicturesFolderIn(std::string_view userDirs, const std::string& home);

}  // namespace engine::posix
