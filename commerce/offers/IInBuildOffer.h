#pragma once
// An offer that stands for one of the game's own feature dialogs: its id (the member
// name of its BuildOfferType), whether the feature can be offered now, and the opening
// of its dialog.
#include <string>

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Modules::Offers::InBuild {

class IInBuildOffer {
 public:
  virtual ~IInBuildOffer() = default;
  virtual std::string GetId() const = 0;
  virtual bool CanActivate() const = 0;
  // The dialog it opened, or null.
  virtual Corvane::Dialogs::BaseDialogController* Activate(const std::string& openFrom) = 0;
};

}  // namespace Corvane::Modules::Offers::InBuild
