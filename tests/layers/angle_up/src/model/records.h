// A model header that reaches up to the game's layer in angle brackets.
#pragma once

#include <game/frame.h>
#include <vector>
#include <sys/types.h>
