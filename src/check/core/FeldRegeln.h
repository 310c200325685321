#pragma once
// The check of every declared field of every record of the data set: each
// value within its declared range or set of allowed values, each text within
// its length and not empty where the editors demand one, and the rules that
// span several fields of one record.
#include "check/core/Befund.h"

namespace v3 {

struct DataSet;

// Appends one finding per broken field rule, in data-set order.
void PruefeFelder(const DataSet& ds, Befunde& out);

}  // namespace v3
