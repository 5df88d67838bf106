#pragma once
// What a hit tester tells when the pointer enters a wheel letter.
namespace Corvane::Screens::Game::Alphabet {

class GameAlphabetCharacterController;

class IGameCharacterListener {
 public:
  virtual ~IGameCharacterListener() = default;
  // The letter the pointer has just entered; returns that letter.
  virtual GameAlphabetCharacterController* OnCharEnter(GameAlphabetCharacterController* character) = 0;
};

}  // namespace Corvane::Screens::Game::Alphabet
