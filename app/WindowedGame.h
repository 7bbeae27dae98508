// The game in its window, on the real clock: the program a player runs.
#pragma once

#include <memory>

#include "app/GameAudio.h"
#include "app/GameDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/PointerRouter.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/sdl/GameWindow.h"

namespace revstand::app {

class WindowedGame {
public:
    // Opens the window at the options' screen size. Throws engine::sdl::NoDisplayError when
    // there is no display, and what StartEngine throws.
    explicit WindowedGame(DriverOptions options);
    ~WindowedGame();
    // Runs frames until the player closes the window.
    void Run();

private:
    // Sleeps until the next frame is due; gives its deadline.
    double WaitForFrameEnd(double previousDeadline) const;

    // Taken before the window opens, so that a second game on the folder is refused at once.
    std::shared_ptr<engine::posix::DataFolderLock> folderLock_;
    engine::sdl::GameWindow window_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameAudio> audio_;
    engine::PointerRouter pointer_;
};

}  // namespace revstand::app
