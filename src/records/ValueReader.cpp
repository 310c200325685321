#include "records/ValueReader.h"

#include "records/Datum.h"
#include "records/V3File.h"

namespace v3 {

bool ValueReader::Int(int32_t& target) {
    int v = 0;
    if (!file_.GetInt(v)) return ok_ = false;
    target = v;
    return true;
}

bool ValueReader::Byte(uint8_t& target) {
    uint8_t v = 0;
    if (!file_.GetByte(v)) return ok_ = false;
    target = v;
    return true;
}

bool ValueReader::ULng(uint32_t& target) {
    uint32_t v = 0;
    if (!file_.GetULng(v)) return ok_ = false;
    target = v;
    return true;
}

bool ValueReader::Str(std::string& target) {
    std::string_view v;
    if (!file_.GetView(v)) return ok_ = false;
    target.assign(v);
    return true;
}

bool ValueReader::Str(std::string& target, size_t capacity) {
    std::string_view v;
    if (!file_.GetView(v)) return ok_ = false;
    if (capacity == 0) v = {};
    if (capacity > 0 && v.size() > capacity - 1) v = v.substr(0, capacity - 1);
    target.assign(v);
    return true;
}

bool ValueReader::Datum(CDatum& target) {
    // The date line is parsed with layout 4 as CDatum::Laden does; only a line
    // that is really there may replace the date.
    std::string_view line;
    if (!file_.GetView(line)) return ok_ = false;
    target.Init(std::string(line), 4);
    return true;
}

}  // namespace v3
