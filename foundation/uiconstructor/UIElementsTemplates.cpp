/*
 * Builds the constructor's rows in code: each template is a builder, stored in the registry under
 * its type's name. A builder keeps a fixed order: MakeRoot puts the rect, the row component and
 * its type on the root, the part helpers add stretched children, and Finish closes the row. Except
 * for the skeleton, each part pairs a UIElement component with the widget it works on, so a new
 * part needs both and the pointer that links them.
 */
#include "foundation/uiconstructor/UIElementsTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/uiconstructor/UIElementRoot.h"
#include "foundation/uiconstructor/UIElements.h"

namespace Corvane::Modules::UIConstructor {

namespace {

using namespace Elements;
using ElementRoot::UIElementRootType;

// Size given to each row's root; the parts are stretched children, so they take their extent from
// it.
constexpr kiln::Vector2 kRow{900, 110};
constexpr kiln::Color kControl{0.93f, 0.9f, 0.82f, 1};

kiln::GameObject& Part(const std::string& name, kiln::GameObject& root) {
  return kiln::CreateStretchedUIObject(name, &root.GetTransform())->GetGameObject();
}

UIElementText* Text(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Text", root);
  auto* element = part.AddComponent<UIElementText>();
  element->text = part.AddComponent<kiln::RichTextLabel>();
  // The label stretches over the whole row and is added after the control, so it must not catch
  // the presses meant for it.
  element->text->raycastTarget = false;
  return element;
}

void Prescript(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Prescript", root);
  auto* element = part.AddComponent<UIElementPrescript>();
  element->text = part.AddComponent<kiln::RichTextLabel>();
  element->text->raycastTarget = false;
}

void ImageElement(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Image", root);
  part.AddComponent<UIElementImage>()->image = part.AddComponent<kiln::Image>();
}

// Returns the button because Animated has to store it in the row as well; the plain button row
// ignores the result.
kiln::Button* ButtonElement(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Button", root);
  part.AddComponent<kiln::Image>()->SetColor(kControl);
  auto* button = part.AddComponent<kiln::Button>();
  part.AddComponent<UIElementButton>()->button = button;
  return button;
}

void ToggleElement(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Toggle", root);
  part.AddComponent<kiln::Image>()->SetColor(kControl);
  part.AddComponent<UIElementToggle>()->toggle = part.AddComponent<kiln::Toggle>();
}

void InputElement(kiln::GameObject& root) {
  kiln::GameObject& part = Part("InputField", root);
  part.AddComponent<kiln::Image>()->SetColor(kControl);
  auto* field = part.AddComponent<kiln::InputField>();
  auto* element = part.AddComponent<UIElementInputField>();
  element->input = field;
  // The field's text reaches the caller when editing ends.
  kiln::Ref<UIElementInputField> self = element;
  // The handler holds a Ref, not the raw pointer, and checks it on each call, so an edit that ends
  // after the element is gone does nothing.
  element->KeepTemplateBinding(field->OnEndEdit.Add([self](const std::string&) {
    if (auto* e = self.Get()) e->OnGetText();
  }));
}

void DropdownElement(kiln::GameObject& root) {
  kiln::GameObject& part = Part("Dropdown", root);
  part.AddComponent<kiln::Image>()->SetColor(kControl);
  part.AddComponent<UIElementDropdown>()->dropdown = part.AddComponent<kiln::Dropdown>();
}

// Root can be a subclass of UIElementRoot when a row has fields of its own, as Animated does with
// AnimatedButton; the result is typed so that the builder can fill them.
template <class Root = ElementRoot::UIElementRoot>
Root* MakeRoot(kiln::GameObject& root, UIElementRootType type) {
  root.AddComponent<kiln::RectTransform>()->SetSizeDelta(kRow);
  auto* row = root.AddComponent<Root>();
  row->elementRootType = type;
  return row;
}

// Must be the last call of a builder: ConstructElement then runs with the parts and the row's own
// fields in place.
void Finish(ElementRoot::UIElementRoot& row) { row.ConstructElement(); }

// Shared by the quest and prediction buttons, which differ only in type. The button and the
// skeleton are set on the row before Finish.
void Animated(kiln::GameObject& root, UIElementRootType type) {
  auto* row = MakeRoot<ElementRoot::AnimatedButton>(root, type);
  row->button = ButtonElement(root);
  auto* skeleton = Part("Skeleton", root).AddComponent<kiln::SkeletonGraphic>();
  // The skeleton lies over the same area as the button, so it is taken out of raycasts to let
  // presses through.
  skeleton->raycastTarget = false;
  row->buttonSkeleton = skeleton;
  Finish(*row);
}

}  // namespace

void UIElementsTemplates::Register(kiln::PrefabRegistry& registry) {
  // The type is given twice for each template: here it makes the registered name, and inside the
  // builder it becomes elementRootType. Keep the two equal, or a row would be found under one type
  // and report another.
  auto add = [&registry](UIElementRootType type, kiln::Prefab::Builder build) {
    registry.Register("UIConstructor/" + kiln::EnumName(type), std::move(build));
  };
  add(UIElementRootType::DebugTitle, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugTitle);
    Text(root);
    Finish(*row);
  });
  add(UIElementRootType::DebugButton, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugButton);
    ImageElement(root);
    ButtonElement(root);
    Text(root);
    Finish(*row);
  });
  add(UIElementRootType::DebugToggle, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugToggle);
    ToggleElement(root);
    Text(root);
    Finish(*row);
  });
  add(UIElementRootType::DebugInputField, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugInputField);
    InputElement(root);
    Text(root);
    Finish(*row);
  });
  // The order of these calls is the order of the children: the prescript comes before the input
  // field and the label after it.
  add(UIElementRootType::DebugInputFieldWithPrescript, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugInputFieldWithPrescript);
    Prescript(root);
    InputElement(root);
    Text(root);
    Finish(*row);
  });
  add(UIElementRootType::DebugDropdown, [](kiln::GameObject& root) {
    auto* row = MakeRoot(root, UIElementRootType::DebugDropdown);
    DropdownElement(root);
    Finish(*row);
  });
  add(UIElementRootType::QuestActivationButton, [](kiln::GameObject& root) { Animated(root, UIElementRootType::QuestActivationButton); });
  add(UIElementRootType::PredictionOpenButton, [](kiln::GameObject& root) { Animated(root, UIElementRootType::PredictionOpenButton); });
}

}  // namespace Corvane::Modules::UIConstructor
