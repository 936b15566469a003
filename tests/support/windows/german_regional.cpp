/*
 * Dates use picture patterns: dd day, MM month, yyyy year.
 */
#include "support/german_regional.h"

RegionalSettings GermanRegional() { return {"dd.MM.yyyy", ","}; }

RegionalSettings UnitedStatesRegional() { return {"MM/dd/yyyy", "."}; }
