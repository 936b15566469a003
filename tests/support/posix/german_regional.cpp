#include "support/german_regional.h"

RegionalSettings GermanRegional() { return {"%d.%m.%Y", ","}; }
