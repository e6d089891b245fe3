/*
 * Answers through the owning object, so object_ must be set before GetScene is called.
 */
#include "platform/component.h"

#include "platform/game_object.h"

namespace pa {

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsDestroyed() const { return destroyed_ || object_->IsDestroyed(); }

}  // namespace pa
