#pragma once

// Fixes the SDL hints the sound code depends on, over any SDL_* environment
// variables: how wave files are read (the sample count from "data", never
// "fact"; a truncated file refused whole) and that SDL leaves the program's
// signal handling alone. Safe to call any number of times; the first call
// changes the environment, so it belongs before other threads start.
void pinSdlHints();
