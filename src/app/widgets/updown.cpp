#include "updown.h"
