// Never builds: the core sits below the cutting code and cannot see its headers.
#include "core/GameModes.h"
#include "cutting/SpawnManager.h"
