// Plays the game's short named effects ("money", "explosion", "turbo", the exhaust pops, and the
// interface's taps and swishes). The first one made lives for the whole run; a copy that a later
// scene brings removes its own object.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Sound.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace revstand {

class AudioManager : public engine::Component<AudioManager> {
public:
    static engine::Ref<AudioManager> instance;  // the kept one; null until it registers

    std::vector<Sound> sounds;
    engine::MixerGroupPtr mixerGroup;

    void Awake() override;
    void Links(engine::LinkVisitor& visit) override;

    // Starts every entry of that name, then gives it `pitch`. An entry of one voice restarts it if
    // it is playing; one of several starts a quiet voice, or restarts the one furthest along. An
    // entry that follows the sound switch stays quiet while the switch is off.
    void Play(std::string_view name, float pitch);
    // Stops every voice of every entry of that name.
    void Stop(std::string_view name);

    // How often each name has been played (and heard, as far as the sound switch goes), for the
    // state the headless program reports.
    const std::map<std::string, int, std::less<>>& playCounts() const { return playCounts_; }

private:
    void SetUpSources();
    engine::AudioSource* MakeVoice(const Sound& sound);
    engine::AudioSource* PickVoice(Sound& sound);
    static bool Audible(const Sound& sound);  // false for one that follows the switch while it is off

    std::map<std::string, int, std::less<>> playCounts_;
};

}  // namespace revstand
