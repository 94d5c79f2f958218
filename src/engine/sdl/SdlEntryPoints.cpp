// The SDL functions the engine calls, defined here under SDL's own names: each forwards to
// the library opened by sdl::Load (the program does not link SDL, so its start does not
// map it). Calls keep SDL's headers and spelling; a function newly called is added here.
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/sdl/SdlLibrary.h"

// Defines one SDL function with C linkage, so callers that include SDL's headers link to this
// body. The function-local static looks the address up on the first call, and C++ runs that
// initialization once even when several threads arrive together; later calls go straight through
// the pointer. decltype(&name) takes its type from SDL's own declaration, and a definition whose
// parameters differ from that declaration does not compile. Symbol stops the program rather than
// return null, so fn needs no check. `return fn args` also serves the void functions, since C++
// lets them return a void expression.
#define PLX_SDL(ret, name, params, args)                                                      \
    extern "C" ret name params {                                                              \
        static const auto fn = reinterpret_cast<decltype(&name)>(engine::sdl::Symbol(#name)); \
        return fn args;                                                                       \
    }

// This line becomes `extern "C" int SDL_InitSubSystem(Uint32 flags)`, whose first call looks up
// "SDL_InitSubSystem" and then returns fn(flags). The typed parameters and the argument names each
// sit in their own parentheses, so the commas inside them do not split the macro's arguments; both
// lists must keep the same order. Symbol calls Load itself, so whichever function runs first opens
// the library if nothing has yet. If that fails the program aborts instead of returning an SDL
// error code, so code that wants to carry on without SDL has to check Load first.
PLX_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags))
PLX_SDL(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
PLX_SDL(const char*, SDL_GetError, (void), ())
PLX_SDL(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
PLX_SDL(SDL_bool, SDL_SetHintWithPriority, (const char* name, const char* value, SDL_HintPriority priority),
        (name, value, priority))
PLX_SDL(int, SDL_PollEvent, (SDL_Event * event), (event))
PLX_SDL(SDL_Keycode, SDL_GetKeyFromName, (const char* name), (name))
PLX_SDL(const char*, SDL_GetKeyName, (SDL_Keycode key), (key))

// Windows and their GL contexts.
PLX_SDL(const char*, SDL_GetCurrentVideoDriver, (void), ())
PLX_SDL(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
        (title, x, y, w, h, flags))
PLX_SDL(void, SDL_DestroyWindow, (SDL_Window * window), (window))
PLX_SDL(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
PLX_SDL(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
PLX_SDL(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
PLX_SDL(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info), (window, info))
PLX_SDL(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
PLX_SDL(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
PLX_SDL(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
PLX_SDL(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context))
PLX_SDL(void*, SDL_GL_GetProcAddress, (const char* proc), (proc))
PLX_SDL(int, SDL_GL_SetSwapInterval, (int interval), (interval))
PLX_SDL(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))
PLX_SDL(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))

// Sound.
PLX_SDL(const char*, SDL_GetCurrentAudioDriver, (void), ())
PLX_SDL(SDL_AudioDeviceID, SDL_OpenAudioDevice,
        (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
         int allowed_changes),
        (device, iscapture, desired, obtained, allowed_changes))
PLX_SDL(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
PLX_SDL(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))

// Game pads.
PLX_SDL(int, SDL_NumJoysticks, (void), ())
PLX_SDL(SDL_bool, SDL_IsGameController, (int index), (index))
PLX_SDL(SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int index), (index))
PLX_SDL(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick))
PLX_SDL(SDL_GameController*, SDL_GameControllerOpen, (int index), (index))
PLX_SDL(void, SDL_GameControllerClose, (SDL_GameController * pad), (pad))
PLX_SDL(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * pad), (pad))
PLX_SDL(const char*, SDL_GameControllerName, (SDL_GameController * pad), (pad))
PLX_SDL(SDL_bool, SDL_GameControllerHasRumble, (SDL_GameController * pad), (pad))
PLX_SDL(int, SDL_GameControllerRumble, (SDL_GameController * pad, Uint16 low, Uint16 high, Uint32 ms),
        (pad, low, high, ms))
