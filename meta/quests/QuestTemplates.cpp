/*
 * Builds the quest dialog and the main-menu quest widget in code, as trees of UI objects whose
 * components are handed to the fields of a controller or widget. Both builders draw on the same
 * bar and label helpers, and TaskViews adds one picture for each quest kind to the dialog.
 * BuildDialog writes to the QuestDialogController straight away, so one must be on the root once
 * Panel has returned. The click handlers capture a Ref and test it, because a tap may come after
 * its target has gone.
 */
#include "meta/quests/QuestTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/localization/LocalizedComponent.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/quests/QuestMainMenu.h"
#include "meta/quests/QuestTaskViews.h"
#include "shell/TimerTextView.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Dialogs::DialogTemplates;
using Corvane::Dialogs::DialogType;
using Corvane::Dialogs::QuestDialogController;
using Corvane::Models::Data::Settings::Events::Quests::QuestType;
namespace Views = Corvane::Views::Quests;

constexpr kiln::Vector2 kPanelSize{900, 1100};
constexpr kiln::Color kBarBack{0.78f, 0.72f, 0.6f, 1};
constexpr kiln::Color kBarFill{0.36f, 0.7f, 0.36f, 1};
constexpr kiln::Color kTile{0.98f, 0.62f, 0.22f, 1};
constexpr kiln::Color kWidget{0.2f, 0.32f, 0.45f, 0.92f};
constexpr kiln::Color kWhite{1, 1, 1, 1};
// The slots are built up front, so the controller gets exactly this many however many rewards a
// quest has.
constexpr int kRewardSlots = 3;
constexpr const char* kColumnPath = "Quests/WordLengthColumn";

// The slider works as a plain progress bar: interactable is off, so the player cannot drag it, and
// its value sets how much of the stretched fill covers the back.
kiln::Slider* Bar(kiln::Transform* parent, kiln::Vector2 anchor, kiln::Vector2 size) {
  auto* rect = kiln::CreateAnchoredUIObject("Progress", parent, anchor, size);
  rect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kBarBack);
  auto* slider = rect->GetGameObject().AddComponent<kiln::Slider>();
  slider->interactable = false;
  auto* fill = kiln::CreateStretchedUIObject("Fill", rect);
  auto* image = fill->GetGameObject().AddComponent<kiln::Image>();
  image->SetColor(kBarFill);
  image->raycastTarget = false;
  slider->fillRect = fill;
  return slider;
}

// Raycasts are off so that text lying over a button, as in the main-menu widget, lets the tap
// through to what is beneath.
kiln::RichTextLabel* Label(kiln::Transform* parent, const std::string& name, kiln::Vector2 anchor, kiln::Vector2 size,
                           float fontSize, kiln::Color color) {
  auto* rect = kiln::CreateAnchoredUIObject(name, parent, anchor, size);
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->raycastTarget = false;
  return label;
}

// The sprite is made at the same size as the rect, so a 360 by 90 tile gets a 360 by 90 picture,
// tinted by the colour.
kiln::Image* Tile(kiln::Transform* parent, const std::string& name, kiln::Vector2 anchor, kiln::Vector2 size) {
  auto* rect = kiln::CreateAnchoredUIObject(name, parent, anchor, size);
  auto* image = rect->GetGameObject().AddComponent<kiln::Image>();
  image->SetSprite(kiln::Sprite::Create("quest_tile", size.x, size.y));
  image->SetColor(kTile);
  image->raycastTarget = false;
  return image;
}

// Builds one column on the bare root the registry passes in. The size has to be set here, since
// the row's layout group controls neither width nor height of its children.
void BuildColumn(kiln::GameObject& root) {
  root.AddComponent<kiln::RectTransform>()->SetSizeDelta({60, 60});
  auto* image = root.AddComponent<kiln::Image>();
  image->SetColor(kTile);
  image->raycastTarget = false;
}

// The builder is registered on the first call alone; later dialog builds find the path taken and
// just load it.
kiln::Prefab* ColumnTemplate() {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  if (!registry.Contains(kColumnPath)) registry.Register(kColumnPath, BuildColumn);
  return registry.Load(kColumnPath);
}

// The five views are stretched over one area and so lie on top of each other; questType is what
// tells them apart when a task is shown. QuestType::None gets no view.
void TaskViews(kiln::RectTransform& panel, QuestDialogController& dialog) {
  auto* area = kiln::CreateAnchoredUIObject("Task", &panel, {0.5f, 0.7f}, {700, 200});
  // The word kinds use the base view, whose ReInit does nothing, so their blank tile looks the
  // same for every task.
  for (QuestType type : {QuestType::OpenXWords, QuestType::OpenXExtraWords}) {
    auto* rect = kiln::CreateStretchedUIObject(kiln::EnumName(type), area);
    auto* view = rect->GetGameObject().AddComponent<Views::SimpleQuestTaskView>();
    view->questType = type;
    Tile(rect, "Word", {0.5f, 0.5f}, {360, 90});
    dialog.taskViews.emplace_back(view);
  }
  // The label is created after its tile, which draws the letter on top of it. Only the label is
  // kept in the view, as the tile does not change with the task.
  for (QuestType type : {QuestType::OpenXLetters, QuestType::OpenStartOrEndXLetters}) {
    auto* rect = kiln::CreateStretchedUIObject(kiln::EnumName(type), area);
    auto* view = rect->GetGameObject().AddComponent<Views::LetterTaskView>();
    view->questType = type;
    Tile(rect, "Cell", {0.5f, 0.5f}, {160, 160});
    view->letterLabels.emplace_back(Label(rect, "Letter", {0.5f, 0.5f}, {160, 160}, 110, kWhite));
    dialog.taskViews.emplace_back(view);
  }
  auto* rect = kiln::CreateStretchedUIObject(kiln::EnumName(QuestType::OpenXWordsWithXLetters), area);
  auto* view = rect->GetGameObject().AddComponent<Views::WordLengthTaskView>();
  view->questType = QuestType::OpenXWordsWithXLetters;
  auto* row = kiln::CreateAnchoredUIObject("Columns", rect, {0.5f, 0.5f}, {700, 80});
  auto* layout = row->GetGameObject().AddComponent<kiln::HorizontalLayoutGroup>();
  // Ten columns of 60 with nine gaps of 10 take 690 of the row's 700; eleven would need 760.
  layout->spacing = 10;
  layout->childAlignment = kiln::TextAnchor::MiddleCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  view->columnTemplate = ColumnTemplate();
  // The row starts with one column, and WordLengthTaskView counts the row's children as columns.
  // Nothing else may be put under it, or the picture would show a wrong length.
  view->columnTemplate->Instantiate(row, true);
  view->container = row;
  dialog.taskViews.emplace_back(view);
}
}  // namespace

void QuestTemplates::BuildDialog(kiln::GameObject& root) {
  kiln::RectTransform* panel = DialogTemplates::Panel(root, DialogType::Quest, kPanelSize);
  auto* dialog = root.GetComponent<QuestDialogController>();
  kiln::Ref<QuestDialogController> self = dialog;

  auto* trigger = kiln::CreateStretchedUIObject("BackgroundTrigger", &root.GetTransform());
  // Taking over the panel's index moves the panel one place up, so the trigger is drawn behind it
  // and receives the taps that land beside the panel.
  trigger->SetSiblingIndex(panel->GetSiblingIndex());
  // The image is fully transparent: it is there to give the button a surface that taps can hit.
  trigger->GetGameObject().AddComponent<kiln::Image>()->SetColor({0, 0, 0, 0});
  dialog->backgroundTrigger = trigger->GetGameObject().AddComponent<kiln::Button>();
  // IsCancelable is asked at the moment of the tap, not at build time. The close button further
  // down closes without asking.
  trigger->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (self && self->IsCancelable()) self->CloseDialog();
  };

  DialogTemplates::PanelText(*panel, "Title", "Quest.Dialog.Title", 0.86f, 0.96f, 60)
      ->SetFontStyle(kiln::FontStyles::Bold);
  TaskViews(*panel, *dialog);
  dialog->taskDescription = DialogTemplates::PanelText(*panel, "Description", "", 0.5f, 0.6f, 44);
  dialog->progressBar = Bar(panel, {0.5f, 0.44f}, {640, 48});
  // It has the bar's anchor and size and is created after it, so the count stands centred on top
  // of the bar.
  dialog->progressLabel = Label(panel, "ProgressCount", {0.5f, 0.44f}, {640, 48}, 36, kWhite);

  DialogTemplates::PanelText(*panel, "RewardTitle", "Quest.Dialog.Reward", 0.3f, 0.36f, 38);
  auto* rewards = kiln::CreateAnchoredUIObject("Rewards", panel, {0.5f, 0.22f}, {600, 140});
  for (int i = 0; i < kRewardSlots; ++i) {
    // Centres the slots in equal shares of the row: x is 0.167, 0.5 and 0.833, or 100, 300 and 500
    // of the 600 width. Slots 180 wide then leave gaps of 20.
    const float x = (static_cast<float>(i) + 0.5f) / kRewardSlots;
    auto* slot = kiln::CreateAnchoredUIObject("Reward" + std::to_string(i), rewards, {x, 0.5f}, {180, 140});
    QuestDialogController::RewardSlot entry;
    entry.root = &slot->GetGameObject();
    auto* icon = kiln::CreateAnchoredUIObject("Icon", slot, {0.5f, 0.62f}, {100, 100});
    entry.icon = icon->GetGameObject().AddComponent<kiln::Image>();
    entry.icon->SetColor(kTile);
    entry.icon->raycastTarget = false;
    entry.amount = Label(slot, "Amount", {0.5f, 0.1f}, {180, 50}, 40, {0.25f, 0.2f, 0.15f, 1});
    // The list takes a copy of the entry, so its fields must be filled in before this.
    dialog->rewardSlots.push_back(entry);
    // The first slot's icon also serves as the dialog's single rewardIcon.
    if (i == 0) dialog->rewardIcon = icon;
  }

  auto* timer = kiln::CreateAnchoredUIObject("Timer", panel, {0.5f, 0.08f}, {600, 60});
  dialog->timerContainer = &timer->GetGameObject();
  auto* timerText = Label(timer, "Time", {0.5f, 0.5f}, {600, 60}, 38, {0.25f, 0.2f, 0.15f, 1});
  // The timer view sits on the label's own object and writes through text_. The format key is set
  // for the dialog alone; the widget below keeps the view's default.
  auto* view = timerText->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  view->text_ = timerText;
  view->formatKey = "Quest.Timer.Format";

  kiln::Button* close = DialogTemplates::PanelButton(*panel, "CloseButton", "Dialog.Button.Close", {0.93f, 0.95f}, {96, 96});
  close->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (self) self->CloseDialog();
  };
  dialog->closeButton = &close->GetGameObject();
  dialog->timerTextView = view;
}

// The returned widget is a component of an object parented to the page, so it lives as long as
// that object does.
Corvane::Views::MainScreen::MainMenu::GameEvents::QuestMainMenu* QuestTemplates::BuildMainMenuWidget(
    kiln::Transform& page) {
  using Corvane::Views::MainScreen::MainMenu::GameEvents::QuestMainMenu;
  // Narrow enough to sit between the piggy-bank and star-box cards beside it.
  auto* rect = kiln::CreateAnchoredUIObject("QuestWidget", &page, {0.5f, 0.6f}, {420, 200});
  rect->GetGameObject().AddComponent<kiln::Image>()->SetColor(kWidget);
  // Nothing here uses the pointer; the button has to be on the same object as the ButtonAction
  // that holds the click handler.
  auto* button = rect->GetGameObject().AddComponent<kiln::Button>();
  auto* widget = rect->GetGameObject().AddComponent<QuestMainMenu>();
  widget->gameEvent = Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent::QuestProgress;
  kiln::Ref<QuestMainMenu> self = widget;
  (void)button;
  rect->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (self) self->OnClick();
  };
  auto* title = Label(rect, "Title", {0.5f, 0.8f}, {390, 50}, 38, kWhite);
  // The title's text comes by key through this component, so none is set on the label directly.
  auto* localized = title->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  localized->label_ = title;
  localized->SetKey("Quest.Widget.Title");
  widget->progressSlider = Bar(rect, {0.5f, 0.5f}, {370, 40});
  widget->progressLabel = Label(rect, "ProgressCount", {0.5f, 0.5f}, {370, 40}, 32, kWhite);
  auto* timerText = Label(rect, "Time", {0.5f, 0.18f}, {390, 50}, 34, kWhite);
  auto* view = timerText->GetGameObject().AddComponent<Corvane::Modules::Timer::TimerTextView>();
  view->text_ = timerText;
  widget->timerTextView = view;
  // The same label is handed over twice: to the timer view, which writes the time, and to the
  // widget itself.
  widget->timerLabel = timerText;
  return widget;
}

}  // namespace Corvane::Modules::Quests
