#pragma once

// The layers and tags belong to the game; this spelling stays while content written against it
// is merged. New code includes "gameplay/layers.h".
#include "gameplay/layers.h"
