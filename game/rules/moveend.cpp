#include "moveend.h"
