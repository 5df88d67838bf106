#pragma once
// An ad placement of the game, registered with the ad manager under its id.
//
// Least form: whether it may show is a switch (on by default); the rules of each
// placement come with the ads.
#include <string>

#include "sdk/ads/IAdPlacement.h"

namespace Corvane::Modules::Ads {

class AdPlacement : public ::Ads::IAdPlacement {
 public:
  explicit AdPlacement(std::string id) : id_(std::move(id)) {}
  const std::string& Id() const override { return id_; }
  bool CanShow() const override { return canShow_; }
  void SetCanShow(bool canShow) { canShow_ = canShow; }

 private:
  std::string id_;
  bool canShow_ = true;
};

}  // namespace Corvane::Modules::Ads
