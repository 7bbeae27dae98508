// When a picture's pixels are read: loading takes only its size, the first draw or the worker
// thread decodes it, and what a frame shows meanwhile.
#include "ui/PictureLoadingFixture.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include "platform/core/draw/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"
#include "support/FixturePictures.h"

namespace uitest {
namespace {

using engine::SpritePtr;
using testsupport::Picture;
using Colours = std::pair<std::uint32_t, std::uint32_t>;

// Checks when picture files are read and when their pixels appear on a frame. A test writes small
// PNG files first, because building the scene in Boot already asks for the sprites, and then
// compares colours sampled from a drawn frame with those in the file. Rewriting a file between two
// steps shows which version was read, and so when. Tests about the worker thread boot first and
// then rebuild the scene through ReloadWith with a slowed or gated loader, which makes the
// unfinished state last long enough to be observed.
constexpr std::uint32_t kGreen = 0x20C040FFu;
// Colours are packed with red in the top byte, then green, blue and alpha, so the closing FF means
// opaque.
constexpr std::uint32_t kYellow = 0xF0D020FFu;

// The seam lies at column 4 of 8, so Halves, which samples at the quarters, reads around columns 2
// and 6, well inside each colour even when the picture is stretched.
void WriteFlag(const std::string& path, std::uint32_t left, std::uint32_t right) {
    testsupport::WritePicture(path, 8, 4, [=](int x, int) { return x < 4 ? left : right; });
}

// Looks the widget up anew at each call, so after ReloadWith it gives the sprite of the rebuilt
// scene.
SpritePtr SpriteOf(const std::string& name) { return engine::FindObject(name)->GetComponent<engine::Image>()->sprite; }

// The flag picture with its header intact and the pixel data after it damaged by `damage`.
void WriteBrokenFlag(const std::string& path,
                     const std::function<void(std::string& bytes, std::size_t pixels)>& damage) {
    WriteFlag(path, kCardLeft, kCardRight);
    std::string bytes = testsupport::ReadFile(path);
    // In a PNG the four letters of the chunk type stand directly before the chunk's data, so the
    // data starts at chunk + 4. The size is in an earlier chunk and stays readable.
    const std::size_t chunk = bytes.find("IDAT");
    ASSERT_NE(chunk, std::string::npos);
    damage(bytes, chunk + 4);
    // The temporary stream closes at the end of this statement, so the damaged bytes are on disk
    // before anything loads the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(PictureLoadingTest, LoadingReadsOnlyTheSizeAndTheFirstDrawDecodesThePixelsOnce) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    auto driver = Boot({{"imgFlag", "pics/flag"}});
    // Holding this pointer lets the test watch the very sprite the widget shows, before and after
    // its first draw.
    const SpritePtr sprite = engine::LoadSprite("pics/flag");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 8);
    EXPECT_EQ(sprite->height(), 4);
    EXPECT_FALSE(sprite->isDecoded());

    // The file changes before the first draw, and the draw shows the new pixels: loading read none.
    WriteFlag(PicturePath("pics/flag"), kGreen, kYellow);
    const std::string first = data.File("first.png");
    driver->Screenshot(first);
    EXPECT_EQ(Halves(Picture(first), "imgFlag"), Colours(kGreen, kYellow));
    EXPECT_TRUE(sprite->isDecoded());

    // One sprite for the key, however it is asked for; asking again decodes nothing again.
    EXPECT_EQ(SpriteOf("imgFlag"), sprite);
    EXPECT_EQ(engine::LoadSprite("pics/flag"), sprite);
    EXPECT_EQ(engine::LoadSpriteInBackground("pics/flag"), sprite);
    // The file goes back to its first colours, but the second screenshot must still show green and
    // yellow: the pixels decoded for the first one are kept, not read again.
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    const std::string second = data.File("second.png");
    driver->Screenshot(second);
    EXPECT_EQ(Halves(Picture(second), "imgFlag"), Colours(kGreen, kYellow));
}

TEST_F(PictureLoadingTest, TheHeadlessScreenshotWaitsForPicturesDecodingInTheBackground) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    auto driver = Boot({{"imgLater", "pics/flag", true}});
    // A worker far slower than a frame: a screenshot that did not wait would miss the picture.
    ReloadWith(*driver,
               std::make_unique<engine::sdl::SdlSpriteLoader>(assets.path().string(), [](const std::string& path) {
                   // The sleep runs inside the decode function, on the worker. It also keeps the
                   // sprite undecoded through the single frame ReloadWith runs, which the check
                   // after it relies on.
                   std::this_thread::sleep_for(std::chrono::milliseconds(150));
                   return engine::sdl::DecodePng(path);
               }));
    EXPECT_FALSE(SpriteOf("imgLater")->isDecoded());

    const std::string png = data.File("later.png");
    driver->Screenshot(png);
    EXPECT_EQ(Halves(Picture(png), "imgLater"), Colours(kCardLeft, kCardRight));
}

TEST_F(PictureLoadingTest, APictureDecodingInTheBackgroundIsNotDrawnUntilItsPixelsAreHandedOver) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    WriteFlag(PicturePath("pics/plain"), kGreen, kGreen);
    auto driver = Boot({{"imgLater", "pics/flag", true}, {"imgNow", "pics/plain"}});
    ReloadWith(*driver, GatedLoader());
    // Without this wait the first frames could be drawn before the worker had begun, and the test
    // would not show a decode in progress.
    gate->WaitUntilReached(1);

    // The window's frames: each hands over what has finished and waits for nothing.
    engine::sdl::OffscreenFrame frame(kWidth, kHeight);
    // Stands in for Screenshot, which would wait for the held decode and hang here. The frame runs
    // first, so pixels handed over in it are already in the draw list painted after it.
    const auto drawFrame = [&] {
        driver->Frames(1);
        frame.Paint(engine::DrawList::Build(kWidth, kHeight));
    };
    // Packs the pixel like the colour constants: 0x20, 0xC0, 0x40, 0xFF becomes 0x20C040FF, equal
    // to kGreen. Widening to 32 unsigned bits before the shift keeps a red of 0x80 or more out of
    // the sign bit of an int.
    const auto colourAt = [&](const std::string& name, float across) {
        const Spot spot = SpotIn(name, across, 0.5f);
        const SDL_Color c = frame.PixelAt(spot.x, spot.y);
        return std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a;
    };
    // Several frames, so that a picture drawn late or for one frame too many shows up as well.
    for (int i = 0; i < 3; ++i) {
        drawFrame();
        EXPECT_EQ(colourAt("imgLater", 0.25f), kNothingDrawn) << "neither the picture nor a white box";
        EXPECT_EQ(colourAt("imgNow", 0.25f), kGreen) << "a picture loaded at once is decoded by its first draw";
    }
    // Asking for the key again gives the sprite on its way; its first draw does not decode it too.
    const SpritePtr later = engine::LoadSprite("pics/flag");
    EXPECT_EQ(later, SpriteOf("imgLater"));
    drawFrame();
    EXPECT_EQ(colourAt("imgLater", 0.25f), kNothingDrawn);
    EXPECT_FALSE(later->isDecoded());

    gate->Open();
    // Frames must keep running, as the finished pixels are handed over in them. The sleeps bound
    // the wait to at least five seconds, after which the checks below fail instead of the test
    // hanging. The loop's condition is tested after a draw, so the last painted frame already
    // holds the picture.
    for (int i = 0; i < 5000 && !later->isDecoded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        drawFrame();
    }
    EXPECT_TRUE(later->isDecoded());
    EXPECT_EQ(colourAt("imgLater", 0.25f), kCardLeft);
    EXPECT_EQ(colourAt("imgLater", 0.75f), kCardRight);
}

TEST_F(PictureLoadingTest, ABrokenPictureBodyLogsOneErrorAndDrawsNothing) {
    struct Damage {
        const char* what;
        std::function<void(std::string& bytes, std::size_t pixels)> apply;
    };
    // Both kinds of damage leave the header alone, so loading succeeds and the fault comes to
    // light at decoding.
    const Damage damages[] = {
        {"cut short in its pixel data", [](std::string& bytes, std::size_t pixels) { bytes.resize(pixels + 6); }},
        {"with its pixel data garbled",
         [](std::string& bytes, std::size_t pixels) {
             // Skips the two bytes of the zlib header and changes the ten after them; XOR with a
             // nonzero value alters each byte. The checksum and the end chunk, 16 bytes together,
             // follow the data, so the index stays inside the file even for very short data.
             for (std::size_t i = pixels + 2; i < pixels + 12; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
         }},
    };
    for (const Damage& damage : damages) {
        for (const bool inBackground : {false, true}) {
            SCOPED_TRACE(std::string(damage.what) + (inBackground ? ", loaded in the background" : ", loaded at once"));
            WriteBrokenFlag(PicturePath("pics/broken"), damage.apply);
            auto driver = Boot({{"imgBroken", "pics/broken", inBackground}});
            const SpritePtr sprite = SpriteOf("imgBroken");
            ASSERT_NE(sprite, nullptr) << "the header is sound";
            EXPECT_EQ(sprite->width(), 8);

            // The second screenshot proves that a failed decode is remembered: a retry at each
            // draw would log a second error.
            for (const char* shot : {"broken1.png", "broken2.png"}) {
                driver->Screenshot(data.File(shot));
                EXPECT_EQ(Halves(Picture(data.File(shot)), "imgBroken"), Colours(kNothingDrawn, kNothingDrawn));
            }
            EXPECT_EQ(LogLinesWith(*driver, "cannot draw the sprite 'pics/broken'"), 1);
            // Counts errors of any wording, so a second message phrased differently would be
            // caught too.
            EXPECT_EQ(LogLinesWith(*driver, "error: "), 1);
            EXPECT_FALSE(sprite->isDecoded());
        }
    }
}

// Headless frames draw nothing, yet a finished decode reaches its sprite there too: one that
// nobody collected would keep its pixels for the rest of the run, stand visit after stand visit.
TEST_F(PictureLoadingTest, AFinishedDecodeReachesItsSpriteInFramesThatDrawNothing) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    auto driver = Boot({{"imgLater", "pics/flag", true}});
    ReloadWith(*driver, GatedLoader());
    const SpritePtr later = SpriteOf("imgLater");
    gate->Open();
    for (int i = 0; i < 5000 && !later->isDecoded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver->Frames(1);
    }
    EXPECT_TRUE(later->isDecoded());
}

TEST_F(PictureLoadingTest, APictureNothingHoldsLetsItsPixelsGoAndIsReadAgainWhenAskedFor) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    // The scene has no images, so no widget holds a sprite; its canvas is still needed further
    // down.
    auto driver = Boot({});
    // The strong pointer returned here is a temporary and dies with the statement, leaving just
    // the weak one to tell whether something else kept the sprite.
    std::weak_ptr<const engine::Sprite> first = engine::LoadSprite("pics/flag");
    EXPECT_TRUE(first.expired()) << "the library keeps no picture alive by itself";

    // Asked for again, the file is read again: here it has changed meanwhile.
    WriteFlag(PicturePath("pics/flag"), kGreen, kYellow);
    const SpritePtr again = engine::LoadSprite("pics/flag");
    ASSERT_NE(again, nullptr);
    engine::GameObject* widget =
        engine::CreateWidget("imgFlag", &engine::FindObject("Canvas")->transform(), {0, 0}, {80, 40});
    widget->AddComponent<engine::Image>()->sprite = again;
    const std::string shot = data.File("again.png");
    driver->Screenshot(shot);
    EXPECT_EQ(Halves(Picture(shot), "imgFlag"), Colours(kGreen, kYellow));
}

TEST_F(PictureLoadingTest, APictureThatIsMissingOrNoPngIsNullWithOneErrorHoweverItIsAskedFor) {
    std::ofstream(PicturePath("pics/text"), std::ios::binary) << "just some words, no picture";
    // One key has no file, the other has a file that is no PNG. A new driver for each gives the
    // log counts below a fresh start.
    for (const std::string key : {"pics/nowhere", "pics/text"}) {
        SCOPED_TRACE(key);
        auto driver = Boot({{"imgLost", key, true}});
        EXPECT_EQ(SpriteOf("imgLost"), nullptr);
        EXPECT_EQ(engine::LoadSprite(key), nullptr);
        // With the scene's own request this is the third for the same key, yet the log must hold a
        // single error: the failure is remembered as well.
        EXPECT_EQ(engine::LoadSpriteInBackground(key), nullptr);
        driver->Screenshot(data.File("lost.png"));
        EXPECT_EQ(LogLinesWith(*driver, "cannot load the sprite '" + key + "'"), 1);
        EXPECT_EQ(LogLinesWith(*driver, "error: "), 1);
    }
}

TEST_F(PictureLoadingTest, PicturesStillDecodingWhenTheLoaderIsReplacedAreDecodedByTheirFirstDraw) {
    WriteFlag(PicturePath("pics/flag"), kCardLeft, kCardRight);
    WriteFlag(PicturePath("pics/plain"), kGreen, kGreen);
    auto driver = Boot({{"imgFlag", "pics/flag", true}, {"imgPlain", "pics/plain", true}});
    ReloadWith(*driver, GatedLoader());
    gate->WaitUntilReached(1);  // the flag on the worker, the plain one queued behind it
    // These pointers keep the old loader's sprites at hand for comparison once the loader is gone.
    const SpritePtr flag = SpriteOf("imgFlag"), plain = SpriteOf("imgPlain");

    // The old loader's worker ends with the decode it holds; neither decode reaches its sprite,
    // which the scene still shows.
    gate->Open();
    // The gate has to be open by now: replacing the loader waits for its worker, which would
    // otherwise stand at the gate for good.
    engine::SpriteLibrary::SetLoader(std::make_unique<engine::sdl::SdlSpriteLoader>(assets.path().string()));
    EXPECT_FALSE(flag->isDecoded());
    EXPECT_FALSE(plain->isDecoded());

    const std::string png = data.File("replaced.png");
    driver->Screenshot(png);
    const Picture picture(png);
    EXPECT_EQ(Halves(picture, "imgFlag"), Colours(kCardLeft, kCardRight));
    EXPECT_EQ(Halves(picture, "imgPlain"), Colours(kGreen, kGreen));
    // The old sprite is still alive here, so a different pointer shows that sprites are shared per
    // loader, not across loaders.
    EXPECT_NE(engine::LoadSprite("pics/flag"), flag) << "the new loader starts afresh";
}

}  // namespace
}  // namespace uitest
