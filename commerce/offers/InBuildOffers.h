#pragma once
// The registry of the in-build offers by id, built once.
//
// Least form: the offers whose features exist (update, welcome gift, rate us, the
// offer-wall reward); the others come with their features.
#include <map>
#include <memory>
#include <string>

#include "commerce/offers/IInBuildOffer.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::Offers::InBuild {

class InBuildOffers : public Corvane::Utils::Singletons::Singleton<InBuildOffers> {
 public:
  const std::map<std::string, std::unique_ptr<IInBuildOffer>>& OffersMap() const { return offers_; }
  // The offer of the id, or null.
  IInBuildOffer* Find(const std::string& id) const;

 private:
  friend class Corvane::Utils::Singletons::Singleton<InBuildOffers>;
  InBuildOffers();

  std::map<std::string, std::unique_ptr<IInBuildOffer>> offers_;
};

}  // namespace Corvane::Modules::Offers::InBuild
