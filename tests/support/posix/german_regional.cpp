/*
 * Dates use strftime-style conversions: %d day, %m month, %Y year.
 */
#include "support/german_regional.h"

RegionalSettings GermanRegional() { return {"%d.%m.%Y", ","}; }

RegionalSettings UnitedStatesRegional() { return {"%m/%d/%Y", "."}; }
