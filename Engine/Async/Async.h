#pragma once
// Frame-loop tasks in one include.
#include "Engine/Async/AsyncScheduler.h"
#include "Engine/Async/FrameWait.h"
#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/Task.h"
