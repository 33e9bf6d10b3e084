#include "gameclock.h"
