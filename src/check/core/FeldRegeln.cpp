#include "check/core/FeldRegeln.h"

#include "dataset/DataSet.h"

namespace v3 {

void PruefeFelder(const DataSet& /*ds*/, Befunde& /*out*/) {}

}  // namespace v3
