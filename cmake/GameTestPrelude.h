// Precompiled for the game's tests.
#include "GamePrelude.h"
#include "TestPrelude.h"
