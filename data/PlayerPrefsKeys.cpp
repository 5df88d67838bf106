/*
 * Joins fixed text with a language code, a remote key or an enum member's name to form the strings
 * under which preferences are stored. Three local helpers hold the layouts shared by the quest,
 * mechanics and per-level-type keys, and the remaining builders assemble theirs in place. Each
 * string is the address of data already saved on a device, so changing a prefix, a separator or an
 * enum member's name leaves earlier values unreachable. Nothing is cached: a caller that holds on
 * to a built key across a language switch still addresses the old language.
 */
#include "data/PlayerPrefsKeys.h"

#include "data/settings/PlayerSystemSettings.h"
#include "engine/EnumNames.h"
#include "shell/screens/GameScreenHelper.h"

namespace Corvane::Models::Data {

namespace {

using kiln::EnumName;

// "_" + code + suffix: the form of the per-language quest keys.
std::string QuestKey(const char* suffix) { return "_" + PlayerPrefsKeys::Locale() + suffix; }

// "_{mechanic}_{what}_{code}_{level type}" with the current code.
std::string MechanicsKey(PlayerPrefsKeys::CrosswordMechanics mechanic, const char* what,
                         PlayerPrefsKeys::LevelType type) {
  // The separators are added here, so the middle part is passed bare ("Data"), unlike the suffixes
  // given to QuestKey, which bring their own "_".
  return "_" + EnumName(mechanic) + "_" + what + "_" + PlayerPrefsKeys::Locale() + "_" + EnumName(type);
}

// prefix + current code + "_" + level type.
std::string LevelTypeKey(const char* prefix, PlayerPrefsKeys::LevelType type) {
  // Nothing is put between prefix and code, so the prefix must end in "_": "_LevelPlayTime_" with
  // code "en" gives "_LevelPlayTime_en_" and then the level type's name.
  return prefix + PlayerPrefsKeys::Locale() + "_" + EnumName(type);
}

}  // namespace

std::string PlayerPrefsKeys::Locale() { return Settings::PlayerSystemSettings::LocaleName(); }

// There is no separator before the code: "en" gives "_CurrentDictionaryVersionen". Adding one
// would lose the versions already stored.
std::string PlayerPrefsKeys::CurrentDictionaryVersion(const std::string& code) { return "_CurrentDictionaryVersion" + code; }

// The caller supplies the code, so the saved level of a language other than the current one can be
// addressed too.
std::string PlayerPrefsKeys::SavedLevelInfo(LevelType type, const std::string& code) {
  return "_SavedLevelInfo_" + code + "_" + EnumName(type);
}

// This key and the next two start with the remote key and differ only in their last part, so the
// levels, dictionary and archive addresses of one config are remembered independently.
std::string PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedLevelsUrl(const std::string& remoteKey) {
  return remoteKey + "_LevelsConfig_LastLoadedLevelsUrl";
}

std::string PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedDictionaryUrl(const std::string& remoteKey) {
  return remoteKey + "_LevelsConfig_LastLoadedDictionaryUrl";
}

std::string PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedArchiveUrl(const std::string& remoteKey) {
  return remoteKey + "_LevelsConfig_LastLoadedArchiveUrl";
}

// The "_RCM_" prefix keeps these keys apart from the levels keys of the same remote key: "abc"
// gives "_RCM_abc_LastLoadedConfigUrl" here, but "abc_LevelsConfig_LastLoadedLevelsUrl" above.
std::string PlayerPrefsKeys::RemoteConfigManagerLastLoadedConfigUrl(const std::string& remoteKey) {
  return "_RCM_" + remoteKey + "_LastLoadedConfigUrl";
}

std::string PlayerPrefsKeys::RemoteConfigManagerIsNewConfig(const std::string& remoteKey) {
  return "_RCM_" + remoteKey + "_NewConfig";
}

std::string PlayerPrefsKeys::MechanicsCreatedOnLevel(LevelType type, CrosswordMechanics mechanic) {
  return MechanicsKey(mechanic, "CreatedOnLevel", type);
}

std::string PlayerPrefsKeys::MechanicsPositions(LevelType type, CrosswordMechanics mechanic) {
  return MechanicsKey(mechanic, "Positions", type);
}

std::string PlayerPrefsKeys::MechanicsData(LevelType type, CrosswordMechanics mechanic) {
  return MechanicsKey(mechanic, "Data", type);
}

std::string PlayerPrefsKeys::MechanicsTutorialLevelId(LevelType type, CrosswordMechanics mechanic) {
  return MechanicsKey(mechanic, "TutorialLevelId", type);
}

// Neither language nor level type goes in, so one tutorial step per mechanic is shared by all of
// them. The closing "_" belongs to the stored key although nothing follows it.
std::string PlayerPrefsKeys::MechanicsCurrentTutorialStep(CrosswordMechanics mechanic) {
  return "_" + EnumName(mechanic) + "_CurrentTutorialStep_";
}

// Holds the language but no level type, so one value serves all level types of a language.
std::string PlayerPrefsKeys::NearestMechanicsWasChecked() { return "_NearestMechanicsChecked_" + Locale(); }

std::string PlayerPrefsKeys::TutorialActivity(TutorialType tutorial) { return "TutorialSetting:" + EnumName(tutorial); }

std::string PlayerPrefsKeys::DialogAlreadyShown(DialogType dialog) { return "_DialogAlreadyShown_" + EnumName(dialog); }

std::string PlayerPrefsKeys::LastSessionNumberTryToOpenDialog(DialogType dialog) {
  return "_LastSessionNumberTryToOpenDialog_" + EnumName(dialog);
}

std::string PlayerPrefsKeys::LevelInfoAnalyticPlayTime(LevelType type) { return LevelTypeKey("_LevelPlayTime_", type); }

std::string PlayerPrefsKeys::LevelInfoAnalyticSpendCoins(LevelType type) {
  return LevelTypeKey("_LevelSpendCoins_", type);
}

std::string PlayerPrefsKeys::LevelInfoAnalyticOpenDescriptionWords(LevelType type) {
  return LevelTypeKey("_LevelDescriptionWords_", type);
}

std::string PlayerPrefsKeys::SelectWordInfoAnalyticSecondsAfterLastFinding(LevelType type) {
  return LevelTypeKey("_WordSecondsLastFinding_", type);
}

std::string PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(LevelType type) {
  return LevelTypeKey("_WordIsHintUsed_", type);
}

std::string PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(LevelType type) {
  return LevelTypeKey("_TrackDeadLockItem_", type);
}

// The number is written in decimal, giving every day count its own flag: 7 becomes
// "_IsRetentionDayLogged_7".
std::string PlayerPrefsKeys::IsRetentionDayLogged(int days) {
  return "_IsRetentionDayLogged_" + std::to_string(days);
}

std::string PlayerPrefsKeys::CurrentQuestTask() { return QuestKey("_CurrQuestTask"); }
std::string PlayerPrefsKeys::FirstQuestActivationDate() { return QuestKey("_FirstQuestActivationDate"); }
std::string PlayerPrefsKeys::CurrentQuestActivationDate() { return QuestKey("_CurrentQuestActivationDate"); }

// Same layout as QuestKey, but with the caller's code: "en" gives "_en_QuestCurrDelayLevel",
// whichever language is current.
std::string PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale(const std::string& code) {
  return "_" + code + "_QuestCurrDelayLevel";
}

std::string PlayerPrefsKeys::QuestDelayResetDate() { return QuestKey("_QuestDelayResetDate"); }
std::string PlayerPrefsKeys::QuestActivationShowed() { return QuestKey("_QuestActivationShowed"); }
// The key text is shorter than the method name; under "en" the stored key is
// "_en_QuestButtonTransformData".
std::string PlayerPrefsKeys::QuestActivationButtonTransformData() { return QuestKey("_QuestButtonTransformData"); }
std::string PlayerPrefsKeys::QuestCategoryIteration() { return QuestKey("_QuestCategoryIteration"); }
std::string PlayerPrefsKeys::LastSelectedQuestCategory() { return QuestKey("_LastSelectedQuestCategory"); }
std::string PlayerPrefsKeys::LevelsToCalculateQuest() { return QuestKey("_LevelsToCalculateQuest"); }
std::string PlayerPrefsKeys::QuestTaskProgress() { return QuestKey("_QuestTaskProgress"); }
std::string PlayerPrefsKeys::QuestOldTaskProgress() { return QuestKey("_QuestOldTaskProgress"); }
std::string PlayerPrefsKeys::QuestDialogSavedProgress() { return QuestKey("_QuestDialogSavedProgress"); }
std::string PlayerPrefsKeys::FirstQuestsQueue() { return QuestKey("_FirstQuestQueue"); }
std::string PlayerPrefsKeys::IsFirstQuestTaskCalculation() { return QuestKey("_IsFirstQuestTaskCalculation"); }

std::string PlayerPrefsKeys::DailyLevelCharacterUseCount(const std::string& characterName) {
  return "_DailyLevelCharacterUseCount_" + characterName;
}

std::string PlayerPrefsKeys::ConfirmationDialogCooldownFinishDate(RejectionDialogType rejection) {
  return "_ConfirmationDialog_" + EnumName(rejection) + "_CooldownFinishDate";
}

// The level type is read from GameScreenHelper at the moment of the call, so writing and later
// reading the same value requires the same selected level type both times.
std::string PlayerPrefsKeys::RewardedCoinsButtonRewardsPerLevelReceived() {
  return "_RewCoinsButtonRewReceived_" + EnumName(Corvane::Screens::GameScreenHelper::SelectedLevelType);
}

std::string PlayerPrefsKeys::AttributeValue(const std::string& attributeKey) {
  return "attribute_key_" + attributeKey + "_value";
}

std::string PlayerPrefsKeys::AttributeDate(const std::string& attributeKey) {
  return "attribute_key_" + attributeKey + "_date";
}

std::string PlayerPrefsKeys::DebugQuestActivity(QuestType questType) { return "_Dbg_Quest_" + EnumName(questType); }

// Extends the DebugQuestActivity key of the same quest type with a suffix, so the switch and the
// multiplier do not overwrite each other.
std::string PlayerPrefsKeys::DebugDifficultyConstMultiplier(QuestType questType) {
  return "_Dbg_Quest_" + EnumName(questType) + "_DifficultyMultiplier";
}

}  // namespace Corvane::Models::Data
