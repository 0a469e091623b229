#pragma once
#include "data/Session.h"
