#include "mfc_fixture.h"
