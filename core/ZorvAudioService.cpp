/*
 * Plays sounds by name through a table that LoadAudioSources fills with one source per name. Play
 * calls first read the player's switch, some then ask `runQuery` about the run, and all find their
 * source through getAudioSourceFromName. As a sound has a single source, it cannot overlap itself,
 * and the volume, pitch and loop flag set by one call remain for the next. The jingle code also
 * keeps the restores still to be made, which a routine applies when the jingle's time is up.
 */
#include "core/ZorvAudioService.h"

#include <cmath>
#include <stdexcept>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

// Each text is both the lookup key and the clip's file name under kFolder, so a changed spelling
// has to change in the resources and at the callers too. kSoundCount must follow the list: surplus
// names do not compile, while too few would leave empty names at the end.
const std::array<std::string_view, ZorvAudioService::kSoundCount> ZorvAudioService::kSoundNames{{
    "SFX_Hurt", "SFX_Switch", "SFX_F_Switch", "c000_VO_Fall", "SFX_Jump", "KnockToDeath", "SFX_F_Sweep",
    "SFX_Run", "BGM_Zorv", "BGM_Shopping", "SFX_Beat", "SFX_F_Beat", "SFX_GameResult", "Stinger_F_Outro",
    "Stinger_F_Quit", "SuperVo", "VO_coffe", "SFX_Enemy_Dead_boom", "BGM_NURSE", "SFX_BaoshiEffect",
    "BGM_ZorVFeever0", "BGM_ZorVFeever1", "BGM_ZorVFeever2", "BGM_ZorVFeever3", "BGM_ZorVFeever4",
    "Stinger_F_Intro", "SFX_Climb", "GetEnergy", "SFX_NO21", "SFX_ElectircSword_Attack",
    "SFX_IngameTool_CountDown", "SFX_IngameTool_Disappear", "SFX_IngameTool_Get", "SFX_Revive",
    "SFX_ReviveSweep", "BGM_UIZorv(BPM120)", "VO_Enemy_warning1", "VO_Enemy_warning2", "VO_Enemy_warning3",
    "VO_Enemy_warning4", "SFX_CharacterLanding", "SFX_F_CharacterLanding", "BGM_ResultPage", "BGM_Story",
    "BGM_YR", "SFX_F_AOE", "SFX_AOE", "SFX_ADDblood", "SFX_F_FlyDead", "SFX_F_GetChest", "SFX_F_Jump",
    "SFX_F_JumpAttack", "SFX_F_NormalDead", "SFX_F_Run", "SFX_F_SweepAttack", "SFX_F_SwitchAttack",
    "SFX_chesee", "c000_VO_Appearance1", "c000_VO_Appearance2", "c000_VO_Appearance3", "c000_VO_Appearance4",
    "c000_VO_Appearance5", "c000_VO_Appearance6", "c000_VO_Appearance7", "c000_VO_hualao", "SFX_Salon_Show",
    "SFX_pick_up_coin", "SFX_ICON_Unlock", "SFX_Multiplier_Increase", "SFX_Buy_Succeed", "SFX_Window",
    "SFX_SLIDER", "SFX_GameResult_land", "SFX_Weapon_Enhanced", "SFX_Weapon_Equipment", "SFX_Icon_Stamp",
    "VO_Weapon_Boosts", "SFX_Weapon_MAX", "VO_System_10combo", "VO_System_20combo", "VO_System_30combo",
    "VO_System_40combo", "VO_System_50combo", "VO_System_60combo", "SFX_ExpUp", "c000_VO_Jacket",
    "c000_VO_Glove", "c000_VO_Skirt", "c000_VO_Trousers", "c000_VO_wantDie", "c000_VO_wantDie1",
    "c000_VO_wantDie2", "c000_VO_SuitSave1", "c000_VO_SuitSave2", "c000_VO_SuitSave3", "c000_VO_SuitSave4",
    "c000_VO_SuitSave5", "SFX_Daily_Reward", "SFX_Enemy_Coin", "SFX_Giftaway", "VO_Enemy_Scare",
    "SFX_Girl_Levelup", "SFX_BoxOpen", "SFX_BoxOpen_Fever", "SFX_Banner", "SFX_Huge_down", "SFX_Huge_Hit",
    "SFX_Summoner_Callup", "SFX_Superjump", "VO_System_Franzy", "VO_System_Shutdown", "VO_System_Bravo",
    "c000_VO_GameStart1", "c000_VO_Result1", "c000_VO_Checkpoint1", "c000_VO_Checkpoint2",
    "c000_VO_Checkpoint3", "c000_VO_Checkpoint4", "c000_VO_Checkpoint5", "c000_VO_Checkpoint6",
    "c000_VO_Checkpoint7", "c000_VO_Checkpoint8", "c000_VO_Checkpoint9", "c000_VO_Checkpoint10",
    "c000_VO_Checkpoint11", "c000_VO_Checkpoint12", "c000_VO_Checkpoint13", "c000_VO_Checkpoint14",
    "c000_VO_Checkpoint15", "c000_VO_Checkpoint16", "c000_VO_Checkpoint17", "c000_VO_Checkpoint18",
    "c000_VO_Checkpoint19", "c000_VO_Checkpoint20", "c000_VO_TimeToShow", "c000_VO_Darkend_0",
    "c000_VO_Darkend_1", "c000_VO_Darkend_2", "c000_VO_Darkend_3", "c000_VO_Injured1", "c000_VO_Injured2",
    "c000_VO_SuperJump", "c000_VO_FranzyIn", "c000_VO_FranzyOut", "c000_VO_GetFree", "SFX_GetCheckpoint",
    "SFX_UnlockFunction", "SFX_GetDiamond", "SFX_TaskIn", "SFX_TaskOut", "SFX_TaskComplete", "SFX_GetBag",
    "SFX_Heartbeat", "c000_VO_Shutdown", "SFX_Window_Inform", "SFX_Case_Attack", "SFX_Appearance_Get",
    "SFX_BuyDiamond", "SFX_Reward_Get", "SFX_Checkbox_Open", "SFX_YIYOO", "SFX_DarkWeapon", "SFXpika",
    "c000_VO_choose_skin01", "c000_VO_choose_skin02", "c000_VO_choose_skin03", "c000_VO_choose_skin04",
    "c000_VO_choose_skin05", "c000_VO_SALL", "c000_VO_SALL1", "c000_VO_SALL2", "c000_VO_Tfinish",
    "SFX_Attack0", "SFX_Attack1", "SFX_Attack2", "SFX_Attack3", "SFX_BINGO", "Huan_hua", "SFX_MosiMima",
    "SFX_BLUES3", "c000_VO_TryMyBest", "SFX_ChristMars", "Huozhuazhua", "lucky", "SFX_CodeVEffect",
    "SFX_HuiZhangBigChange", "SFX_Jiguang", "SFX_Ding", "SFX_Ding2", "SFX_WINVELMOR", "SFX_BATTLE",
    "SFX_Halloween", "SFX_Thunder_1", "SFX_Thunder_2",
}};

namespace {

// The lowered pitch of an effect restarted during a run: 0.8 times a third of a semitone down.
constexpr float kRunPitchFactor = 0.8f;
constexpr std::string_view kRunMusic = "BGM_Zorv";
constexpr std::string_view kFeverMusic = "BGM_ZorVFeever";
// The tracks are numbered from 0, and ReStartAllBGM appends the number to kFeverMusic; kSoundNames
// must hold BGM_ZorVFeever0 to BGM_ZorVFeever4 to match.
constexpr int kFeverTracks = 5;

bool SwitchOn(std::string_view key) {
  // Read without the seeding getter: asking must not write the default into the save.
  return !Quillon::PlayerPrefs::HasKey(key) || Quillon::PlayerPrefs::GetBool(key);
}

}  // namespace

// Can be replaced to give the service another view of the run, but must not be left empty: it is
// called without a check, and an empty std::function throws.
std::function<std::optional<AudioRun>()> ZorvAudioService::runQuery = &ZorvAudioService::SceneRun;

std::optional<AudioRun> ZorvAudioService::SceneRun() { return IHeroineState::Current().SceneRun(); }

// LoadAudioSources reads this copy, not kSoundNames, so names added to audioName after loading get
// no source.
ZorvAudioService::ZorvAudioService() : audioName(kSoundNames.begin(), kSoundNames.end()) {}

bool ZorvAudioService::MusicOn() { return SwitchOn(GMKeys::K_B_IO()); }
bool ZorvAudioService::EffectsOn() { return SwitchOn(GMKeys::K_A_IO()); }

// Step 0 gives 1 (unchanged), -1 about 0.981 and 36 about 2, an octave up.
float ZorvAudioService::calculatePitch(int pitch) { return std::pow(1.0194406f, static_cast<float>(pitch)); }

void ZorvAudioService::LoadAudioSources() {
  // A second call would otherwise add another full set of components to the object, while the map
  // kept the first set.
  if (!audioSources.empty()) return;
  std::vector<engine::AudioSource*> made;
  made.reserve(audioName.size());
  for (std::size_t i = 0; i < audioName.size(); ++i) made.push_back(gameObject()->AddComponent<engine::AudioSource>());
  int missing = 0;
  for (std::size_t i = 0; i < audioName.size(); ++i) {
    const std::string& name = audioName[i];
    engine::LoadResult<const engine::AudioClip> clip = engine::Resources::LoadAudioClip(std::string(kFolder) + name);
    if (clip) {
      made[i]->SetClip(clip.shared());
    } else {
      ++missing;
    }
    // A source is entered even when its clip failed to load, so such a name is still found later
    // and raises no error. The summary below is the one warning for all missing clips.
    audioSources.emplace(name, made[i]);
  }
  if (missing > 0) {
    engine::Log::Warning("AudioManager: " + std::to_string(missing) + " of " + std::to_string(audioName.size()) +
                         " sounds have no clip under \"" + std::string(kFolder) + "\" and stay silent");
  }
}

engine::AudioSource* ZorvAudioService::getAudioSourceFromName(std::string_view name) {
  auto found = audioSources.find(name);
  // An entry can outlast its source, since the map holds a Ref to a component; both cases end in
  // the error line and null.
  if (found == audioSources.end() || !found->second) {
    engine::Log::Error("无此音效文件" + std::string(name), this);
    return nullptr;
  }
  return found->second.Get();
}

void ZorvAudioService::PlaytAudio(std::string_view sourceName, float Volume) {
  if (!EffectsOn()) return;
  const std::optional<AudioRun> run = runQuery();
  // A paused run silences the effect unless the result screen is up; without a run nothing holds
  // it back.
  if (run && run->isPause && !run->isInResult) return;
  PlayOnce(sourceName, Volume);
}

void ZorvAudioService::PlayOnce(std::string_view sourceName, float Volume) {
  engine::AudioSource* source = getAudioSourceFromName(sourceName);
  // A sound already playing is left alone entirely, so the new Volume is not applied to it either.
  if (source == nullptr || source->isPlaying()) return;
  // With YinLiang at 0.4, a Volume of 0.5 sets the source to 0.2.
  source->SetVolume(YinLiang * Volume);
  source->Play();
}

void ZorvAudioService::Play3DAdudio(std::string_view sourceName, float Volume) {
  if (!EffectsOn()) return;
  // Without a heroine nothing is paused, so the sound plays as PlaytAudio would.
  const std::optional<AudioRun> run = runQuery();
  // Unlike PlaytAudio, this looks at isStarted and not at isInResult: a run paused before its
  // start still lets the sound through, and a started one paused on the result screen does not.
  if (run && run->isPause && run->isStarted) return;
  PlayOnce(sourceName, Volume);
}

void ZorvAudioService::PlaytAudioInterrupted(std::string_view sourceName, float Volume) {
  // Here the run decides the pitch alone; a paused run does not silence the effect.
  Restart(sourceName, Volume, runQuery().has_value());
}

void ZorvAudioService::PlaytAudioInterruptedNoPitch(std::string_view sourceName, float Volume) {
  // Leaves the pitch as it is and does not reset it: a source lowered earlier by
  // PlaytAudioInterrupted still plays low.
  Restart(sourceName, Volume, false);
}

void ZorvAudioService::Restart(std::string_view sourceName, float Volume, bool lowerPitch) {
  if (!EffectsOn()) return;
  engine::AudioSource* source = getAudioSourceFromName(sourceName);
  if (source == nullptr) return;
  source->Stop();
  source->SetVolume(YinLiang * Volume);
  // Set outright, not multiplied onto the present pitch, so repeated restarts stay at 0.8 × 0.981,
  // about 0.785, and do not sink further.
  if (lowerPitch) source->SetPitch(kRunPitchFactor * calculatePitch(-1));
  source->Play();
}

void ZorvAudioService::PlayLoopAudio(std::string_view sourceName, float Volume) {
  if (!EffectsOn()) return;
  engine::AudioSource* source = getAudioSourceFromName(sourceName);
  // A sound already playing returns before SetLoop, so one started as a single effect is not
  // turned into a loop by this call.
  if (source == nullptr || source->isPlaying()) return;
  source->SetLoop(true);
  source->SetVolume(YinLiang * Volume);
  source->Play();
}

void ZorvAudioService::StopLoopAudio(std::string_view sourceName) {
  if (engine::AudioSource* source = getAudioSourceFromName(sourceName)) source->Stop();
}

void ZorvAudioService::StopAudio(std::string_view sourceName) {
  engine::AudioSource* source = getAudioSourceFromName(sourceName);
  if (source != nullptr && source->isPlaying()) source->Stop();
}

// Starts the track without stopping any other; a caller changing music has to stop the old track
// itself. `canAdd` has no effect.
void ZorvAudioService::PlayBGM(std::string_view sourceBGMName, float Volume, bool /*canAdd*/, bool isloop) {
  if (!MusicOn()) return;
  engine::AudioSource* source = getAudioSourceFromName(sourceBGMName);
  if (source == nullptr) return;
  if (isloop && !source->loop()) source->SetLoop(true);
  source->SetVolume(YinLiang * Volume);
  source->Play();
  // Reached only once the track has been started, so with music off or an unknown name the earlier
  // name stays. Pausing or stopping a track does not clear it.
  CurBgm = std::string(sourceBGMName);
}

void ZorvAudioService::pauseBGM(std::string_view sourceBGMName, bool /*canRemove*/) {
  // Pausing ignores the music switch, whereas continuedBGM obeys it: a track paused before the
  // player turns music off stays paused.
  if (engine::AudioSource* source = getAudioSourceFromName(sourceBGMName)) source->Pause();
}

void ZorvAudioService::continuedBGM(std::string_view sourceBGMName) {
  if (!MusicOn()) return;
  if (engine::AudioSource* source = getAudioSourceFromName(sourceBGMName)) source->UnPause();
}

void ZorvAudioService::StopBGM(std::string_view sourceBGMName) {
  if (engine::AudioSource* source = getAudioSourceFromName(sourceBGMName)) source->Stop();
}

// Covers effects and loops as well as music. Pausing keeps each position, so continuedBGM can take
// a track up again where it was; after RealyStopALLAudio it has to be started anew.
void ZorvAudioService::StopAllAudio() {
  for (auto& [name, source] : audioSources) {
    if (source && source->isPlaying()) source->Pause();
  }
}

void ZorvAudioService::RealyStopALLAudio() {
  for (auto& [name, source] : audioSources) {
    if (source && source->isPlaying()) source->Stop();
  }
}

void ZorvAudioService::ReStartAllBGM() {
  // Outside a run there is no run music to bring back.
  const std::optional<AudioRun> current = runQuery();
  if (!current) return;
  const AudioRun& run = *current;
  if (!run.isFever) {
    // Health of 2 or more plays the run music at 0.4 × 1.0 = 0.4. At 1 or less it drops to 0.04,
    // with the heartbeat looping over it at 0.2.
    if (run.blood > 1) {
      PlayBGM(kRunMusic, 1.0f, false, true);
    } else {
      PlayBGM(kRunMusic, 0.1f, false, true);
      PlayLoopAudio("SFX_Heartbeat", 0.5f);
    }
    return;
  }
  // The counter only grows, so its remainder is never negative; the guard keeps a bad count in range.
  const int track = ((run.feverCount % kFeverTracks) + kFeverTracks) % kFeverTracks;
  PlayBGM(std::string(kFeverMusic) + std::to_string(track), 1.0f, false, false);
}

void ZorvAudioService::SetVolumeByName(std::string_view name, float value) {
  if (engine::AudioSource* source = getAudioSourceFromName(name)) source->SetVolume(value);
}

bool ZorvAudioService::GetIsPlaying(std::string_view sourceName) {
  engine::AudioSource* source = getAudioSourceFromName(sourceName);
  // An unknown name answers false, but it also logs the error line, so this is no silent way to
  // test whether a name exists.
  return source != nullptr && source->isPlaying();
}

// Works in a fixed order: check that the jingle can be heard, start it, mute the music, record
// what to restore, then start the timer. Each early return comes before the muting, so music is
// not silenced for a jingle that does not play.
void ZorvAudioService::PlayAudioDelayResuceBGM(std::string_view sourceName, float _playAudioVolume,
                                               std::string_view YuanLaiSourceName, float _Volume) {
  if (!EffectsOn()) return;
  engine::AudioSource* jingle = getAudioSourceFromName(sourceName);
  if (jingle == nullptr) return;
  if (!jingle->clip()) {
    // Nothing would be heard, and there is no length to wait for: the music stays as it is.
    engine::Log::Warning("AudioManager: " + std::string(sourceName) + " has no clip; the music is not lowered", this);
    return;
  }
  jingle->Stop();
  jingle->SetVolume(_playAudioVolume);
  jingle->Play();
  const float length = jingle->clip()->length();
  // The track is muted, not paused: it runs on unheard and comes back further along.
  SetVolumeByName(YuanLaiSourceName, 0.0f);
  // A pending restore of another track is carried over, so that track is not left muted.
  if (!ResuceBGMsourceName.empty() && ResuceBGMsourceName != YuanLaiSourceName) {
    // Any older entry goes first, so a track has one restore, with its latest volume. If one
    // jingle mutes A to return at 0.4 and the next mutes B, A and 0.4 move into earlierDucked and
    // B becomes the current track. This must happen before the two fields are overwritten below.
    std::erase_if(earlierDucked, [&](const auto& entry) { return entry.first == ResuceBGMsourceName; });
    earlierDucked.emplace_back(ResuceBGMsourceName, ResuceBGMVolume);
  }
  // The track muted now is restored through the fields below; an old entry for it would be a
  // second restore with an outdated volume.
  std::erase_if(earlierDucked, [&](const auto& entry) { return entry.first == YuanLaiSourceName; });
  ResuceBGMsourceName = std::string(YuanLaiSourceName);
  ResuceBGMVolume = _Volume;
  // Ends the earlier wait, so a single timer runs. With a 4-second jingle at 0 and a 2-second one
  // at 1, both tracks return at 3 and not at 4.
  StopRoutine("DelayResuceBGM");
  StartRoutine("DelayResuceBGM", DelayResuceBGM(length));
}

// The length is a parameter of the routine, but tracks and volumes are read from the fields after
// the wait, so the restore uses what they hold at that moment.
engine::Routine ZorvAudioService::DelayResuceBGM(float length) {
  co_await engine::WaitForSeconds(length);
  for (const auto& [name, volume] : earlierDucked) {
    // A volume of 0 means no restore: the track stays at the 0 it was muted to until something
    // else sets it.
    if (volume != 0.0f) SetVolumeByName(name, volume);
  }
  // These restores are done; left in the list, they would be applied again after the next jingle,
  // over any volume set since.
  earlierDucked.clear();
  if (!ResuceBGMsourceName.empty() && ResuceBGMVolume != 0.0f) SetVolumeByName(ResuceBGMsourceName, ResuceBGMVolume);
}

engine::AudioSource* ZorvAudioService::GetCanUsedAudioSource() {
  throw std::logic_error("ZorvAudioService::GetCanUsedAudioSource is not implemented");
}
