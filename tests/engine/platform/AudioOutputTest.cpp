/*
 * Checks that plays on audio sources reach the sound output, and that it drops them again. The
 * fixture writes a short WAV file and points Resources at it; a test then opens an AudioOutput,
 * plays a source and compares the counts of voices and known sources. A play is counted at once,
 * while stops and destroyed sources are checked after an Update.
 */
#include "engine/platform/AudioOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "engine/media/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

// A silent sound device (SDL's dummy driver) and an assets folder with one sound.
class AudioOutputTest : public testing_support::EngineTest {
 protected:
  AudioOutputTest() {
    // Has to be in place before a test calls Open, because SDL reads the driver's name when it
    // starts its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = dataDir.Path() / "assets" / "Audio";
    std::filesystem::create_directories(dir);
    WriteWav(dir / "beep.wav", 22050, 4410);
    kiln::Resources::SetRoot((dataDir.Path() / "assets").string());
  }
  // The resource root and the environment variable belong to the whole process, so both are undone
  // here.
  ~AudioOutputTest() override {
    kiln::Resources::SetRoot("");
    unsetenv("SDL_AUDIODRIVER");
  }
  static void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which matches WAV's byte order on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // 36 header bytes follow this field, and each mono 16-bit frame adds 2: 4410 frames give 8856.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // A ramp from 0 to 19600 that repeats every 50 frames and stays within the signed 16-bit
    // range.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) * 400));
  }
  kiln::AudioSource* Source(const std::string& clip) {
    auto* s = kiln::GameObject::Create("Speaker")->AddComponent<kiln::AudioSource>();
    // Leaves the explicit Play as the only start.
    s->playOnAwake = false;
    s->clip = kiln::AudioClip::Create(clip, 0.2f);
    return s;
  }
};

TEST_F(AudioOutputTest, APlayOfAClipWithASoundFileIsHeardUntilTheSourceStops) {
  kiln::AudioOutput audio;
  std::string error;
  ASSERT_TRUE(audio.Open(error)) << error;
  auto* source = Source("beep");
  audio.Update();
  source->Play();
  EXPECT_EQ(audio.Playing(), 1u);
  source->Stop();
  audio.Update();
  EXPECT_EQ(audio.Playing(), 0u);
}

TEST_F(AudioOutputTest, AClipWithoutASoundFilePlaysSilently) {
  kiln::AudioOutput audio;
  std::string error;
  ASSERT_TRUE(audio.Open(error)) << error;
  auto* source = Source("missing");
  audio.Update();
  source->Play();
  EXPECT_EQ(audio.Playing(), 0u);
  EXPECT_TRUE(source->IsPlaying());  // the source records its play all the same
}

TEST_F(AudioOutputTest, SourcesJoinTheRegistryByPlayingAndLeaveItWhenDestroyed) {
  kiln::AudioOutput audio;
  std::string error;
  ASSERT_TRUE(audio.Open(error)) << error;
  // Never played at first, so it is missing from the count of sources until its own Play at the
  // end.
  auto* quiet = Source("beep");
  auto* speaker = Source("beep");
  speaker->Play();  // heard at once: no frame is needed to find the source
  EXPECT_EQ(audio.Playing(), 1u);
  EXPECT_EQ(audio.Sources(), 1u);
  kiln::DestroyImmediate(&speaker->GetGameObject());
  audio.Update();
  EXPECT_EQ(audio.Sources(), 0u);
  EXPECT_EQ(audio.Playing(), 0u);
  quiet->Play();
  EXPECT_EQ(audio.Sources(), 1u);
}

}  // namespace
