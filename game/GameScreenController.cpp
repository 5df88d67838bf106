#include "game/GameScreenController.h"
