// The game in its window, on the real clock: the program a player runs.
#pragma once

#include <memory>
#include <string>

#include "app/DesktopPrefs.h"
#include "app/GameAudio.h"
#include "app/GameOptions.h"
#include "platform/core/Engine.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowInput.h"

namespace revstand::app {

// What only the window takes from the command line.
struct DesktopOptions {
    engine::LogBuffer::Echo echo = engine::LogBuffer::Echo::Errors;  // the log on standard error
    std::string prefsPath;   // where the window and the mute are remembered; empty: nowhere
    bool sizeGiven = false;  // --window: its size wins over the remembered one
};

class WindowedGame {
public:
    // Opens the window where it was at the last close, or centred at the options' screen size.
    // Throws engine::sdl::NoDisplayError when there is no display, and what StartEngine throws.
    WindowedGame(DriverOptions options, DesktopOptions desktop);
    ~WindowedGame();
    // Runs frames until the player closes the window.
    void Run();

private:
    // Sleeps until the next frame is due; gives its deadline.
    double WaitForFrameEnd(double previousDeadline) const;
    // The window's place and the mute, for the next start; a failure only goes to the log.
    void RememberPrefs();

    // Taken before the window opens, so that a second game on the folder is refused at once.
    std::shared_ptr<engine::posix::DataFolderLock> folderLock_;
    DesktopOptions desktop_;
    std::string prefsProblem_;  // why the remembered file was set aside, for the log
    DesktopPrefs prefs_;        // read before the window opens, which it places
    engine::sdl::GameWindow window_;
    engine::sdl::WindowInput input_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameAudio> audio_;
};

}  // namespace revstand::app
