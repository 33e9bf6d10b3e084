#include "targettext.h"
