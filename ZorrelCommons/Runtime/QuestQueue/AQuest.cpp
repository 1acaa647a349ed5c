/*
 * Holds the shared behaviour of quests: finding the camera rig and logging start and completion.
 */
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"

#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeName.h"

namespace ZorrelCommons::Runtime::QuestQueue {

// A kind that overrides Awake must call this one, or Camera() stays null.
void AQuest::Awake() { _camera = GetComponent<Camera::CameraState>(); }

// typeid on *this gives the derived class, not AQuest.
std::string AQuest::KindName() const { return engine::ShortTypeName(typeid(*this)); }

void AQuest::Enter() { engine::Debug::Log("QuestQueue Enter " + KindName(), this); }
void AQuest::Exit() { engine::Debug::Log("QuestQueue Exit " + KindName(), this); }

}  // namespace ZorrelCommons::Runtime::QuestQueue
