/*
 * Hands the starting and stopping of routines to RoutineScheduler, which files them under this
 * object; the destructor stops whatever is still filed there.
 */
#include "engine/routine/MonoBehaviour.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
    RoutineScheduler::StopAll(*this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(Coroutine handle) {
    RoutineScheduler::Stop(handle);
}

void MonoBehaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

}  // namespace engine
