/*
 * Saves and reads daily sale offers and the starter offer through key tables, and times the
 * starter offer. Its remaining time comes from the clock on each Update, and the text getter
 * formats the value left there.
 */
#include "profile/offers/SalePackage.h"

#include <stdexcept>

#include "core/DateText.h"
#include "core/Utilss.h"
#include "data/SaveKeys.h"
#include "profile/offers/IAPSalePackage.h"
#include "profile/save/SaveFields.h"

namespace quintet {

namespace {

constexpr SaveKey<SalePackage> kSaleKeys[] = {
    Key<&SalePackage::p>("p", SaveKind::Record), Key<&SalePackage::cr>("cr", SaveKind::Number),
    Key<&SalePackage::c>("c", SaveKind::Number), Key<&SalePackage::b>("b", SaveKind::Number),
};

constexpr SaveKey<IAPSalePackage> kOfferKeys[] = {
    Key<&IAPSalePackage::pid>("pid", SaveKind::Text),
    Key<&IAPSalePackage::dt>("dt", SaveKind::Date),
    Key<&IAPSalePackage::t>("t", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const SalePackage& sale) { out = WriteKeys(sale, SaveKeys<SalePackage>(kSaleKeys)); }

void from_json(const nlohmann::json& in, SalePackage& sale) { ReadKeys(in, sale, SaveKeys<SalePackage>(kSaleKeys)); }

void IAPSalePackage::Init(std::string productID, int seconds) {
    pid = std::move(productID);
    t = seconds;
    dt = host::Clock::Now();
    remainingTime = t;
}

bool IAPSalePackage::Update() {
    const double elapsed = SecondsSince(dt);
    // With t = 86400 and 3600 seconds gone, 82800 remain.
    remainingTime = t - elapsed;
    return elapsed >= t;
}

std::string IAPSalePackage::GetRemainingTime() const {
    // Between the end of the offer and its replacement the value can be negative, so the text
    // stops at zero.
    return Utilss::GetTimeStringFromSecond(remainingTime > 0.0 ? remainingTime : 0.0);
}

void to_json(nlohmann::ordered_json& out, const IAPSalePackage& offer) {
    out = WriteKeys(offer, SaveKeys<IAPSalePackage>(kOfferKeys));
}

// remainingTime is not among the keys, so a read leaves it unchanged until the next Update.
void from_json(const nlohmann::json& in, IAPSalePackage& offer) { ReadKeys(in, offer, SaveKeys<IAPSalePackage>(kOfferKeys)); }

}  // namespace quintet
