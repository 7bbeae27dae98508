/*
 * Encodes known tones with libsndfile, decodes them again and compares the result with the formula
 * that made them. Vorbis is lossy, so samples are judged by their overall error, while frames,
 * rate and channels must match exactly. Damaged or foreign input has to end in a
 * std::runtime_error whose text gives the reason.
 */
#include "platform/web/VorbisDecoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OggFiles.h"
#include "support/TempDir.h"

namespace {

using engine::web::DecodedSound;
using engine::web::DecodeVorbis;
using webaudiotest::ToneAt;
using webaudiotest::WriteOgg;

// The samples' distance from the tone that was encoded, as a fraction of the tone's RMS.
double RelativeError(const DecodedSound& sound, double hertz) {
    double error = 0, signal = 0;
    for (int c = 0; c < sound.channels; ++c) {
        for (int i = 0; i < sound.frames; ++i) {
            const double want = ToneAt(i, c, sound.sampleRate, hertz);
            // The channels lie one after the other, not interleaved: with 4801 stereo frames, the
            // second channel starts at sample 4801.
            const double got = sound.samples[static_cast<std::size_t>(c * sound.frames + i)];
            error += (got - want) * (got - want);
            signal += want * want;
        }
    }
    // Both sums run over the same samples, so their counts cancel out. The tone must not be
    // silent: a single frame is only sin(0), which would leave `signal` at zero.
    return std::sqrt(error / signal);
}

TEST(VorbisDecoderTest, GivesTheFramesRateAndChannelsThatWereEncoded) {
    struct Case {
        int frames, rate, channels;
    };
    const testsupport::TempDir dir;
    for (const Case& c : {Case{132300, 44100, 1}, Case{4801, 48000, 2}, Case{1, 22050, 1}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.rate << " Hz, " << c.channels << " ch");
        const std::string path = dir.File("clip.ogg");
        // The 300 here must be the one given to RelativeError below; a second channel carries 600
        // Hz.
        WriteOgg(path, c.frames, c.rate, c.channels, 300);
        const DecodedSound sound = DecodeVorbis(testsupport::ReadFile(path));
        EXPECT_EQ(sound.frames, c.frames);
        EXPECT_EQ(sound.sampleRate, c.rate);
        EXPECT_EQ(sound.channels, c.channels);
        // Fatal on a mismatch, because RelativeError indexes the samples by these counts.
        ASSERT_EQ(sound.samples.size(), static_cast<std::size_t>(c.frames * c.channels));
        // Channel by channel, in order: a swapped or interleaved layout is far off the tones.
        if (c.frames > 1000) {
            EXPECT_LT(RelativeError(sound, 300), 0.05);
        }
    }
}

TEST(VorbisDecoderTest, RefusesWhatIsNotWholeOggVorbisSayingWhy) {
    const testsupport::TempDir dir;
    WriteOgg(dir.File("clip.ogg"), 44100);
    // Read once into memory, so that the damaged cases can be cut from a file known to be
    // complete.
    const std::string whole = testsupport::ReadFile(dir.File("clip.ogg"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    for (const Case& c :
         {Case{"empty", "", "not Ogg Vorbis"}, Case{"a WAV", "RIFF\x24\0\0\0WAVEfmt ", "not Ogg Vorbis"},
          Case{"cut in half", whole.substr(0, whole.size() / 2), ""},
          Case{"headers only", whole.substr(0, 4000), ""}}) {
        SCOPED_TRACE(c.what);
        try {
            DecodeVorbis(c.bytes);
            // Reached only if the decoder returned; the bytes must make it throw.
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
