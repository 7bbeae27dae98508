// A picture decoder for the sprite loader's worker thread that holds every decode at a gate until
// the test opens it, so that a test sees the frames drawn while a picture is still on its way.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace uitest {

class DecodeGate {
public:
    // The decoder to give the loader; it keeps the gate alive as long as the worker may use it.
    static engine::sdl::SdlSpriteLoader::Decoder Through(const std::shared_ptr<DecodeGate>& gate) {
        return [gate](const std::string& path) {
            gate->Pass();
            return engine::sdl::DecodePng(path);
        };
    }

    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

    // Returns once `count` decodes have reached the gate.
    void WaitUntilReached(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return reached_ >= count; });
    }

private:
    void Pass() {
        std::unique_lock lock(mutex_);
        ++reached_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::size_t reached_ = 0;
};

}  // namespace uitest
