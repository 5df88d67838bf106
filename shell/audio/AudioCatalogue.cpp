/*
 * Builds the game's audio objects from a JSON catalogue. Register puts Build under the template
 * path, and Build fills the new root with an AudioController, then reads the lists of actions,
 * screens, transitions and ambient clips, adding child objects and handing them to the controller.
 * Each list stands alone, and an entry with an unknown name or no loadable clip is left out
 * without ending the build. A missing or malformed catalogue still gives a working controller with
 * an ambient source but no clips. The sources play through the groups of one mixer shared by all
 * builds.
 */
#include "shell/audio/AudioCatalogue.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/GameScreenBackgroundAudioController.h"
#include "shell/audio/VariantAudioActionController.h"

namespace Corvane::Audio {

namespace {

constexpr const char* Tag = "[AudioCatalogue] ";

// Little-endian, as RIFF stores its numbers: the bytes 44 AC 00 00 (hex) give 44100. The caller
// makes sure that four bytes are there.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

// Seconds of sound in a RIFF/WAVE file: the data chunk's size over the byte rate.
std::optional<float> WavLength(const std::vector<uint8_t>& bytes) {
  // The size test comes first because the comparisons read up to byte 12.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  uint32_t byteRate = 0;
  // Each chunk starts with a four-byte name and a four-byte size; the condition makes sure both
  // can be read.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = ReadU32(bytes, at + 4);
    // The byte rate stands 8 bytes into the format chunk's content, thus 16 from the chunk's
    // start, and reading it needs 20 bytes.
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 20 <= bytes.size()) byteRate = ReadU32(bytes, at + 16);
    // 220500 bytes at 88200 bytes a second last 2.5 seconds. The format chunk has to precede the
    // data; without a rate there is no length.
    if (std::memcmp(bytes.data() + at, "data", 4) == 0)
      return byteRate == 0 ? std::nullopt : std::optional<float>(static_cast<float>(size) / byteRate);
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

kiln::AudioSource* NewSource(kiln::Transform& parent, const std::string& name, kiln::AudioMixerGroup* group) {
  auto* source = kiln::GameObject::Create(name, &parent)->AddComponent<kiln::AudioSource>();
  // Keeps a source from sounding as soon as the template is built; playing is left to the
  // controllers.
  source->playOnAwake = false;
  source->outputAudioMixerGroup = group;
  return source;
}

// The enum member whose name equals the field's text, case included. An absent or non-text field
// gives none silently; an unknown name also logs a warning.
template <class E>
std::optional<E> MemberOf(const kiln::Json& entry, const char* field) {
  if (!entry.contains(field) || !entry[field].is_string()) return std::nullopt;
  auto name = entry[field].get<std::string>();
  for (E value : kiln::EnumValues<E>())
    if (kiln::EnumName(value) == name) return value;
  kiln::Log::Warning(std::string(Tag) + "unknown " + field + " '" + name + "' left out");
  return std::nullopt;
}

// Loads the named clips in their listed order and drops those that fail, so the result may be
// shorter than the list. Callers skip an entry whose result is empty.
std::vector<kiln::AudioClipPtr> Clips(const kiln::Json& entry) {
  std::vector<kiln::AudioClipPtr> clips;
  if (!entry.contains("clips") || !entry["clips"].is_array()) return clips;
  for (const auto& name : entry["clips"])
    if (name.is_string())
      if (auto clip = AudioCatalogue::LoadClip(name.get<std::string>())) clips.push_back(std::move(clip));
  return clips;
}

std::optional<AudioController::ScreenTransitionType> TransitionOf(const kiln::Json& entry) {
  using T = AudioController::ScreenTransitionType;
  static const std::pair<const char*, T> names[] = {
      {"MainToGame", T::MainToGame}, {"GameToMain", T::GameToMain}, {"LevelComplete", T::LevelComplete}};
  // A missing or non-text type becomes the empty name, which matches none of the three and so is
  // warned about as well.
  std::string name = entry.contains("type") && entry["type"].is_string() ? entry["type"].get<std::string>() : "";
  for (const auto& [text, value] : names)
    if (name == text) return value;
  kiln::Log::Warning(std::string(Tag) + "unknown type '" + name + "' left out");
  return std::nullopt;
}

// Returns a reference into the catalogue, or to the static empty array, so a loop needs no check
// of its own. The catalogue must outlive the reference.
const kiln::Json& ListOf(const kiln::Json& catalogue, const char* key) {
  static const kiln::Json empty = kiln::Json::array();
  return catalogue.contains(key) && catalogue[key].is_array() ? catalogue[key] : empty;
}

}  // namespace

const kiln::AudioMixerPtr& AudioCatalogue::Mixer() {
  // Made on the first call and kept for the whole run, so every controller built here shares the
  // same groups and exposed parameters.
  static const kiln::AudioMixerPtr mixer = [] {
    auto m = std::make_shared<kiln::AudioMixer>("GameMixer");
    m->ExposeParameter(AudioController::kSoundKey, 0);
    m->ExposeParameter(AudioController::kMusicKey, 0);
    m->AddGroup("Sound");
    m->AddGroup("Music");
    return m;
  }();
  return mixer;
}

// Null both for a missing file and for one whose length can't be read, each with its own warning.
// The clip is created from its name and the length measured here.
kiln::AudioClipPtr AudioCatalogue::LoadClip(const std::string& name) {
  auto bytes = kiln::Resources::LoadBytes("Audio/" + name + ".wav");
  if (!bytes) {
    kiln::Log::Warning(std::string(Tag) + "no sound file for the clip " + name + "; left out");
    return nullptr;
  }
  auto length = WavLength(*bytes);
  if (!length) {
    kiln::Log::Warning(std::string(Tag) + "the sound file of " + name + " is not a readable WAV; left out");
    return nullptr;
  }
  return kiln::AudioClip::Create(name, *length);
}

void AudioCatalogue::Register(kiln::PrefabRegistry& registry) { registry.Register(kTemplatePath, Build); }

void AudioCatalogue::Build(kiln::GameObject& root) {
  auto* controller = root.AddComponent<AudioController>();
  controller->dontDestroyOnLoad = false;
  // Taking the front relies on Mixer having added both groups.
  kiln::AudioMixerGroup* sound = Mixer()->FindMatchingGroups("Sound").front();
  kiln::AudioMixerGroup* music = Mixer()->FindMatchingGroups("Music").front();
  controller->soundGroup = sound;
  controller->musicGroup = music;

  kiln::Json catalogue = kiln::Json::object();
  if (auto text = kiln::Resources::LoadText(kCataloguePath)) {
    catalogue = kiln::ParseJson(*text);
    if (catalogue.is_discarded() || !catalogue.is_object()) {
      kiln::Log::Error(std::string(Tag) + kCataloguePath + " is not a JSON object; no sounds");
      // An empty object lets the rest of the build run as usual, with each list coming out empty.
      catalogue = kiln::Json::object();
    }
  } else {
    kiln::Log::Warning(std::string(Tag) + kCataloguePath + " is missing; no sounds");
  }
  kiln::Transform& parent = root.GetTransform();

  for (const auto& entry : ListOf(catalogue, "actions")) {
    auto type = MemberOf<AudioActionType>(entry, "type");
    auto clips = Clips(entry);
    if (!type || clips.empty()) continue;
    auto* object = kiln::GameObject::Create(kiln::EnumName(*type), &parent);
    kiln::AudioSource* source = NewSource(object->GetTransform(), "source", sound);
    source->clip = clips.front();
    BaseAudioActionController* action = nullptr;
    // Several clips need the variant controller, which gets the whole list and a pool size of 1
    // unless the entry gives one; a single clip plays through the plain controller.
    if (clips.size() > 1) {
      auto* variants = object->AddComponent<VariantAudioActionController>();
      variants->audioClipVariants = clips;
      variants->initAudioSourcePoolSize = entry.value("poolSize", 1);
      action = variants;
    } else {
      action = object->AddComponent<BaseAudioActionController>();
    }
    action->audioActionType = *type;
    action->audioSource = source;
    // Appended without a check for duplicates, so two entries of one type both reach the
    // controller, unlike the keyed maps below.
    controller->actionAudioSources.push_back(action);
  }

  for (const auto& entry : ListOf(catalogue, "screens")) {
    auto screen = MemberOf<Corvane::Screens::Screen>(entry, "screen");
    auto clips = Clips(entry);
    if (!screen || clips.empty()) continue;
    auto* object = kiln::GameObject::Create("music " + kiln::EnumName(*screen), &parent);
    kiln::AudioSource* source = NewSource(object->GetTransform(), "source", music);
    BaseBackgroundAudioController* layer = nullptr;
    // The game screen's controller receives the whole clip list and no clip is set on its source
    // here. Other screens loop their first clip, and further ones go unused.
    if (*screen == Corvane::Screens::Screen::Game) {
      auto* game = object->AddComponent<GameScreenBackgroundAudioController>();
      game->backgroundClips = clips;
      layer = game;
    } else {
      source->clip = clips.front();
      source->loop = true;
      layer = object->AddComponent<BaseBackgroundAudioController>();
    }
    layer->backgroundAudioSource = source;
    // When a screen is listed twice, the later entry takes its place in the map.
    controller->backgroundAudioSources.insert_or_assign(*screen, layer);
  }

  for (const auto& entry : ListOf(catalogue, "transitions")) {
    auto type = TransitionOf(entry);
    auto clip = entry.contains("clip") && entry["clip"].is_string() ? LoadClip(entry["clip"].get<std::string>()) : nullptr;
    if (!type || !clip) continue;
    // The type can be read as text without another check, since TransitionOf gives a value only
    // for a text that matched.
    auto* cue = kiln::GameObject::Create("cue " + entry["type"].get<std::string>(), &parent)
                    ->AddComponent<BaseBackgroundAudioController>();
    cue->backgroundAudioSource = NewSource(cue->GetTransform(), "source", music);
    cue->backgroundAudioSource->clip = clip;
    // A missing or non-numeric fade counts as 0.
    float fade = entry.contains("fade") && entry["fade"].is_number() ? entry["fade"].get<float>() : 0.0f;
    controller->backgroundTransitions.insert_or_assign(*type, AudioController::ScreenTransitionInfo(cue, fade));
  }

  // Created even when the catalogue lists no ambient clips, so the controller has an ambient
  // player in any case. Its source loops but starts without a clip; the clips go into the map by
  // chapter number.
  auto* ambient = kiln::GameObject::Create("ambient", &parent)->AddComponent<BaseBackgroundAudioController>();
  ambient->backgroundAudioSource = NewSource(ambient->GetTransform(), "source", music);
  ambient->backgroundAudioSource->loop = true;
  controller->gameScreenAmbientAudionController = ambient;
  for (const auto& entry : ListOf(catalogue, "ambient")) {
    auto clip = entry.contains("clip") && entry["clip"].is_string() ? LoadClip(entry["clip"].get<std::string>()) : nullptr;
    // An entry needs a loadable clip and a whole-number chapter; a chapter written as text or as
    // 2.5 is skipped without a warning.
    if (!clip || !entry.contains("chapter") || !entry["chapter"].is_number_integer()) continue;
    controller->gameScreenAmbientAudioClips.insert_or_assign(entry["chapter"].get<int>(), clip);
  }
}

}  // namespace Corvane::Audio
