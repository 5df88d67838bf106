#pragma once
// The Midas coin's second tutorial step: it guides a swipe on the letter wheel and
// remembers the false word it shows.
//
// Least form until the mechanic tutorials arrive: deleting its stored word.
#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Tutorials {

class CoinMidasSecondStepTutorialLogic {
 public:
  static void DeleteTutorialData() { kiln::PlayerPrefs::DeleteKey(Corvane::Models::Data::PlayerPrefsKeys::kTutorialFalseCoinMidasWord); }
};

}  // namespace Corvane::Tutorials
