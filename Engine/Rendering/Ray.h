#pragma once
// Ray lives with the math types; this include keeps older includes working.
#include "Engine/Math/Ray.h"
