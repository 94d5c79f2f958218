/*
 * Sends desktop notifications through libnotify, which is opened at run time instead of being
 * linked. The first call to Available or Show loads the library once and the outcome stays for the
 * life of the process. Show then creates, shows and releases one notification at a time under a
 * mutex, and counts those that succeeded.
 */
#include "engine/notify/DesktopNotifier.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

#if __has_include(<libnotify/notify.h>)
#include <libnotify/notify.h>
#define PLUMBIX_NOTIFY_HEADER 1
#endif

namespace engine {
namespace {

// libnotify's entry points, resolved at run time so that a machine without it still plays.
using InitFn = int (*)(const char*);
using NewFn = void* (*)(const char*, const char*, const char*);
using ShowFn = int (*)(void*, void**);
using UnrefFn = void (*)(void*);

#ifdef PLUMBIX_NOTIFY_HEADER
// Where the header exists at build time, the hand-written signature is compared with the real one,
// since a cast pointer from dlsym carries no type check of its own.
static_assert(std::is_same_v<decltype(&notify_init), InitFn>, "notify_init is not what the game calls");
#endif

struct Library {
    std::once_flag loaded;
    bool available = false;
    bool reported = false;
    int shown = 0;
    InitFn init = nullptr;
    NewFn create = nullptr;
    ShowFn show = nullptr;
    UnrefFn unref = nullptr;
    std::mutex mutex;
};

Library& L() {
    static Library l;
    return l;
}

void ReportOnce(Library& l, const std::string& why) {
    if (l.reported) return;
    // One flag serves loading and showing, so only the first reason is ever logged.
    l.reported = true;
    Log::Info("desktop notifications off: " + why);
}

template <class Fn>
bool Resolve(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    return out != nullptr;
}

void Load(Library& l) {
    // Headless runs have nobody to show a notification to.
    if (Settings::GetBool("app.headless", false)) return ReportOnce(l, "headless run");
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return ReportOnce(l, "libnotify is not installed");
    // g_object_unref comes from a library that libnotify depends on; dlsym on a handle searches
    // its dependencies too.
    if (!Resolve(handle, "notify_init", l.init) || !Resolve(handle, "notify_notification_new", l.create) ||
        !Resolve(handle, "notify_notification_show", l.show) || !Resolve(handle, "g_object_unref", l.unref)) {
        return ReportOnce(l, "libnotify lacks its entry points");
    }
    if (!l.init(Application::productName().c_str())) return ReportOnce(l, "no notification service");
    // Set last, so true means that all four pointers are filled and initialization succeeded.
    l.available = true;
}

}  // namespace

bool DesktopNotifier::Available() {
    Library& l = L();
    // Concurrent first callers wait here until loading is done. A failed load is not tried again.
    std::call_once(l.loaded, [&l] { Load(l); });
    return l.available;
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text, const std::string& icon) {
    if (!Available()) return false;
    Library& l = L();
    std::lock_guard lock(l.mutex);
    // An empty icon name is passed as null, meaning no icon.
    void* notification = l.create(title.c_str(), text.c_str(), icon.empty() ? nullptr : icon.c_str());
    if (!notification) return false;
    void* error = nullptr;  // a GError; its text is not needed, only that showing failed
    const bool ok = l.show(notification, &error) != 0;
    // Gives up the reference from creation whether or not showing worked.
    l.unref(notification);
    if (!ok) {
        // The service stays marked available, so the next Show tries again.
        ReportOnce(l, "the notification service did not answer");
        return false;
    }
    ++l.shown;
    return true;
}

int DesktopNotifier::ShownCount() {
    std::lock_guard lock(L().mutex);
    return L().shown;
}

}  // namespace engine
