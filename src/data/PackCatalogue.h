#pragma once

#include "core/Enums.h"
#include "data/IAPPackage.h"

#include <string>
#include <string_view>
#include <vector>

namespace quintet {

// The shop's packs, built in: boxes, gems, essence, spins, hero packs and starter packs.
class PackCatalogue {
public:
    void LoadIAPPackage();

    // The first pack with exactly that product id; nullptr when none.
    const IAPPackage* GetIAPPackageByProductID(std::string_view productId) const;

    std::vector<IAPPackage> m_IAPPackages;

private:
    void LoadIAPBoxPackage();
    void LoadIAPGemPackage();
    void LoadEssencePackage();
    void LoadIAPSpinPackage();
    void LoadHeroPackage();
    void LoadHeroPackage(Race race, std::string_view raceName);
    void LoadStarterPackages();

    IAPPackage& AddPack(std::string productId, std::string price, std::string sprite);
    void AddSingle(std::string productId, std::string price, std::string sprite, Item item, int amount);
};

}  // namespace quintet
