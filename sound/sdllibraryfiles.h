#pragma once

// Where the sound code finds SDL2 and libasound at run time; tests name
// missing ones to see the game play silently.
struct SdlLibraryFiles {
    const char* sdl = "libSDL2-2.0.so.0";
    const char* alsa = "libasound.so.2";
};
