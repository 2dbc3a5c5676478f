#pragma once
#include "um/Interno.h"
