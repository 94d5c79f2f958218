// The haptics motor a game controller gives: SDL's virtual joystick stands in for a pad.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Haptics.h"
#include "engine/render/ControllerRumble.h"

using namespace engine;

namespace {

// Records what the virtual joystick is told to do. Rumble is static because SDL calls it through a
// plain function pointer and hands back the desc's userdata, here the Pad itself, as self.
struct Pad {
    int rumbles = 0;
    Uint16 low = 0, high = 0;
    static int SDLCALL Rumble(void* self, Uint16 low, Uint16 high) {
        auto* pad = static_cast<Pad*>(self);
        pad->low = low;
        pad->high = high;
        // Only a call with some strength counts as a rumble. A stop (0, 0) still overwrites low
        // and high but leaves the count alone.
        pad->rumbles += low > 0 || high > 0 ? 1 : 0;
        return 0;
    }
};

// SDL gives `which` two meanings: a device index when a controller is added, an instance id when
// one is removed.
SDL_Event DeviceEvent(Uint32 type, int which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

TEST(ControllerRumble, APulseRumblesAConnectedPadAndWithoutOneIsOnlyCounted) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        // The inner scope destroys the ControllerRumble before the last HasMotor() check and
        // before the joystick subsystem is shut down.
        ControllerRumble rumble;
        ASSERT_EQ(rumble.connected(), 0);
        EXPECT_FALSE(Haptics::HasMotor()) << "no pad: the setting is only stored";
        const int before = Haptics::Count();
        Haptics::LightImpact();
        EXPECT_EQ(Haptics::Count(), before + 1);

        Pad pad;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = &pad;
        desc.Rumble = &Pad::Rumble;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        const SDL_Event added = DeviceEvent(SDL_CONTROLLERDEVICEADDED, device);
        EXPECT_TRUE(rumble.HandleEvent(&added));
        ASSERT_EQ(rumble.connected(), 1);
        ASSERT_TRUE(Haptics::HasMotor());
        Haptics::LightImpact();
        EXPECT_EQ(pad.rumbles, 1);
        // SDL strengths run from 0 to 65535, so dividing brings them back to 0..1; the tolerance
        // absorbs rounding to an integer.
        EXPECT_NEAR(pad.low / 65535.f, Haptics::LIGHT_STRENGTH, 0.01f);
        EXPECT_EQ(pad.low, pad.high);

        // The instance id has to be read while the device is still attached, since the index only
        // identifies an attached device.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        const SDL_Event removed = DeviceEvent(SDL_CONTROLLERDEVICEREMOVED, id);
        EXPECT_TRUE(rumble.HandleEvent(&removed));
        EXPECT_EQ(rumble.connected(), 0);
        EXPECT_FALSE(Haptics::HasMotor());
        Haptics::LightImpact();
        EXPECT_EQ(pad.rumbles, 1) << "a pad that is gone is not driven";
        SDL_JoystickDetachVirtual(device);
    }
    EXPECT_FALSE(Haptics::HasMotor());
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
