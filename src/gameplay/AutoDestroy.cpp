/*
 * Waits in a coroutine, then recycles its own object instead of destroying it.
 */
#include "gameplay/AutoDestroy.h"

#include "engine/core/ObjectPool.h"

void AutoDestroy::ActiveAutoDestroy() {
    StartCoroutine(WaitToDestroy());
}

engine::Routine AutoDestroy::WaitToDestroy() {
    co_await engine::WaitForSeconds(waitTime);
    engine::ObjectPool::Recycle(&gameObject());
}
