#pragma once
// The navigation module in one include: the mesh queries, surfaces and their sources, obstacles and
// agents (see each header for its rules).
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/NavMeshWorld.h"
