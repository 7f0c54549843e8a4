/*
 * Saves and loads two kinds of sale offer as JSON and runs the countdown of the timed one. Init
 * stamps the start and length, Update derives the time left from the clock, and GetRemainingTime
 * formats what the last Update stored. The time left is not saved, so after a load Update must run
 * before that text is right.
 */
#include "profile/SalePackage.h"

#include <stdexcept>

#include "core/DateText.h"
#include "core/Utilss.h"
#include "profile/IAPSalePackage.h"
#include "profile/SaveFields.h"

namespace quintet {

void to_json(nlohmann::ordered_json& out, const SalePackage& sale) {
    out = nlohmann::ordered_json::object();
    out["p"] = nlohmann::ordered_json(sale.p);
    out["cr"] = static_cast<int>(sale.cr);
    out["c"] = sale.c;
    out["b"] = sale.b;
}

void from_json(const nlohmann::json& in, SalePackage& sale) {
    ReadKey(in, "p", sale.p);
    int currency = static_cast<int>(sale.cr);
    ReadKey(in, "cr", currency);
    sale.cr = static_cast<Item>(currency);
    ReadKey(in, "c", sale.c);
    ReadKey(in, "b", sale.b);
}

void IAPSalePackage::Init(std::string productID, int seconds) {
    pid = std::move(productID);
    t = seconds;
    dt = host::Clock::Now();
    remainingTime = t;
}

// True once the full length has passed. With t = 3600 and 4000 seconds elapsed, remainingTime
// becomes -400, which GetRemainingTime clamps to 0.
bool IAPSalePackage::Update() {
    const double elapsed = SecondsSince(dt);
    remainingTime = t - elapsed;
    return elapsed >= t;
}

std::string IAPSalePackage::GetRemainingTime() const {
    return Utilss::GetTimeStringFromSecond(remainingTime > 0.0 ? remainingTime : 0.0);
}

void to_json(nlohmann::ordered_json& out, const IAPSalePackage& offer) {
    out = nlohmann::ordered_json::object();
    out["pid"] = offer.pid;
    out["dt"] = DateText::FormatFixed(offer.dt);
    out["t"] = offer.t;
}

void from_json(const nlohmann::json& in, IAPSalePackage& offer) {
    ReadKey(in, "pid", offer.pid);
    // A missing or null date keeps the offer's current one; unparsable text throws.
    if (const auto it = in.find("dt"); it != in.end() && !it->is_null()) {
        const auto time = DateText::Parse(it->get<std::string>());
        if (!time) throw std::invalid_argument("starter offer date \"" + it->get<std::string>() + "\" is not a date");
        offer.dt = *time;
    }
    ReadKey(in, "t", offer.t);
}

}  // namespace quintet
