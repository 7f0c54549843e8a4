#include "profile/save/RefillSave.h"

#include <stdexcept>

#include "core/DateText.h"
#include "profile/save/SaveFields.h"

namespace quintet {

namespace {

void ReadDate(const nlohmann::json& in, const char* key, host::DateTime& field) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    const auto time = DateText::Parse(it->get<std::string>());
    if (!time) throw std::invalid_argument(std::string("counter date \"") + it->get<std::string>() + "\" is not a date");
    field = *time;
}

}  // namespace

void to_json(nlohmann::ordered_json& out, const TimeRefillUnit& c) {
    out = nlohmann::ordered_json::object();
    out["tr"] = c.tr;
    out["mv"] = c.mv;
    out["cv"] = c.cv;
    out["dv"] = c.dv;
    out["ltc"] = DateText::FormatFixed(c.ltc);
    out["tna"] = c.tna;
    out["kv"] = c.kv;
    out["kt"] = c.kt;
    out["etn"] = c.etn;
    out["fft"] = c.fft;
}

void from_json(const nlohmann::json& in, TimeRefillUnit& c) {
    ReadKey(in, "tr", c.tr);
    ReadKey(in, "mv", c.mv);
    ReadKey(in, "cv", c.cv);
    ReadKey(in, "dv", c.dv);
    ReadDate(in, "ltc", c.ltc);
    ReadKey(in, "tna", c.tna);
    ReadKey(in, "kv", c.kv);
    ReadKey(in, "kt", c.kt);
    ReadKey(in, "etn", c.etn);
    ReadKey(in, "fft", c.fft);
    if (c.cv < 0) throw std::out_of_range("counter \"" + c.kv + "\" holds a negative count");
}

void to_json(nlohmann::ordered_json& out, const MiniTimeRefill& c) {
    out = nlohmann::ordered_json::object();
    out["ta"] = c.ta;
    out["cv"] = c.cv;
    out["ltc"] = DateText::FormatFixed(c.ltc);
    out["tta"] = c.tta;
    out["kt"] = c.kt;
    out["kv"] = c.kv;
}

void from_json(const nlohmann::json& in, MiniTimeRefill& c) {
    ReadKey(in, "ta", c.ta);
    ReadKey(in, "cv", c.cv);
    ReadDate(in, "ltc", c.ltc);
    ReadKey(in, "tta", c.tta);
    ReadKey(in, "kt", c.kt);
    ReadKey(in, "kv", c.kv);
    if (c.cv < 0) throw std::out_of_range("cooldown \"" + c.kv + "\" holds a negative count");
}

}  // namespace quintet
