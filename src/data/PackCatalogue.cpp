/*
 * Builds the shop's fixed list of packs in code and finds a pack by its product id. LoadIAPPackage
 * empties the list and runs the group loaders, whose order becomes the order of the list. The
 * loaders go through AddPack, which appends a pack and returns a reference for filling it, or
 * through AddSingle when the pack holds one kind of item. Pointers and references to packs point
 * into the vector, so a reload invalidates them.
 */
#include "data/PackCatalogue.h"

#include <utility>

namespace quintet {

namespace {

ItemPackage Content(Item item, int amount) {
    ItemPackage package;
    package.init(item, amount);
    return package;
}

ItemPackage Equipment(int configId, EquipmentType type, Race race) {
    ItemPackage package;
    package.initEquipment(configId, type, race, 1);
    return package;
}

// Adds four separate item packages, one piece per equipment slot, which share the config id and
// race and differ only in type.
void AddEquipmentSet(IAPPackage& pack, int configId, Race race) {
    for (const EquipmentType type :
         {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::BOOTS}) {
        pack.AddItemPackages(Equipment(configId, type, race));
    }
}

} // namespace

// The returned reference points into m_IAPPackages and holds only until the vector reallocates or
// is cleared, so finish filling a pack before adding the next one.
IAPPackage& PackCatalogue::AddPack(std::string productId, std::string price, std::string sprite) {
    IAPPackage& pack = m_IAPPackages.emplace_back(std::move(productId));
    // Both price arguments get the same text, so a pack starts with no difference between them.
    pack.SetPrice(price, price);
    pack.spriteName = std::move(sprite);
    return pack;
}

void PackCatalogue::AddSingle(std::string productId, std::string price, std::string sprite, Item item, int amount) {
    AddPack(std::move(productId), std::move(price), std::move(sprite)).AddItemPackages(Content(item, amount));
}

// Clearing first keeps a second call from listing each pack twice.
void PackCatalogue::LoadIAPPackage() {
    m_IAPPackages.clear();
    // Matches what the loaders add: 7 box, 6 gem, 3 essence, 2 spin, 16 hero and 6 starter packs
    // make 40, so the vector does not reallocate while they run. Raise it when adding packs.
    m_IAPPackages.reserve(40);
    LoadIAPBoxPackage();
    LoadIAPGemPackage();
    LoadEssencePackage();
    LoadIAPSpinPackage();
    LoadHeroPackage();
    LoadStarterPackages();
}

void PackCatalogue::LoadIAPBoxPackage() {
    AddSingle("boxpack1", "1.99$", "img-gem-pack-4", Item::NORMAL_BOX, 10);
    AddSingle("boxpack2", "4.99$", "img-gem-pack-5", Item::EPIC_BOX, 7);
    AddSingle("boxpack3", "19.99$", "img-gem-pack-6", Item::EPIC_BOX, 40);
    AddSingle("heroboxpack1", "4.99$", "img-gem-pack-6", Item::HERO_BOX, 7);
    AddSingle("heroboxpack2", "19.99$", "img-gem-pack-6", Item::HERO_BOX, 40);
    AddSingle("equipboxpack1", "4.99$", "img-gem-pack-6", Item::EQUIPMENT_BOX, 7);
    AddSingle("equipboxpack2", "19.99$", "img-gem-pack-6", Item::EQUIPMENT_BOX, 40);
}

void PackCatalogue::LoadIAPGemPackage() {
    AddSingle("gempack1", "1.99$", "img-gem-pack-1", Item::GEM, 200);
    AddSingle("gempack2", "4.99$", "img-gem-pack-2", Item::GEM, 600);
    AddSingle("gempack3", "9.99$", "img-gem-pack-3", Item::GEM, 1350);
    AddSingle("gempack4", "19.99$", "img-gem-pack-4", Item::GEM, 3000);
    AddSingle("gempack5", "49.99$", "img-gem-pack-5", Item::GEM, 8000);
    AddSingle("gempack6", "99.99$", "img-gem-pack-6", Item::GEM, 20000);
}

void PackCatalogue::LoadEssencePackage() {
    AddSingle("essencepack1", "4.99$", "img-gem-pack-1", Item::ESSENCE, 2500);
    AddSingle("essencepack2", "19.99$", "img-gem-pack-2", Item::ESSENCE, 12000);
    AddSingle("essencepack3", "49.99$", "img-gem-pack-3", Item::ESSENCE, 30000);
}

void PackCatalogue::LoadIAPSpinPackage() {
    AddSingle("spinpack1", "1.99$", "img-gem-pack-4", Item::SPIN_TICKET, 10);
    AddSingle("spinpack2", "9.99$", "img-gem-pack-5", Item::SPIN_TICKET, 100);
}

// One call per race, each adding a pack for four classes, gives 16 packs. The name passed here
// ends up in the product id, so changing it changes which id finds the pack.
void PackCatalogue::LoadHeroPackage() {
    LoadHeroPackage(Race::HUMAN, "human");
    LoadHeroPackage(Race::DEMON, "demon");
    LoadHeroPackage(Race::ELF, "elf");
    LoadHeroPackage(Race::ORC, "orc");
}

// Each pack holds 50 hero pieces and a full equipment set of the same race. The product id is
// class, underscore, race, as in "warrior_human" or "priest_orc".
void PackCatalogue::LoadHeroPackage(Race race, std::string_view raceName) {
    struct ClassPack {
        Class classType;
        std::string_view name;
        int equipmentId;
    };
    // The equipment ids lie 100 apart from class to class: 4, 104, 204, 304.
    static constexpr ClassPack kClasses[] = {
        {Class::WARRIOR, "warrior", 4},
        {Class::RANGER, "ranger", 104},
        {Class::MAGE, "mage", 204},
        {Class::PRIEST, "priest", 304},
    };
    for (const ClassPack& entry : kClasses) {
        IAPPackage& pack =
            AddPack(std::string(entry.name) + "_" + std::string(raceName), "19.99$", "img-gem-pack-1");
        ItemPackage pieces;
        // The hero of the race's number in the class's table.
        pieces.initHeroPiece(static_cast<int>(race), entry.classType, 50);
        pack.AddItemPackages(std::move(pieces));
        AddEquipmentSet(pack, entry.equipmentId, race);
    }
}

// Each reference is used up before the next AddPack call, so these packs stay correct even if the
// vector has to grow.
void PackCatalogue::LoadStarterPackages() {
    IAPPackage& starter = AddPack("starterpack", "1.99$", "img-gem-pack-1");
    starter.AddItemPackages(Content(Item::GEM, 500));
    starter.AddItemPackages(Content(Item::GOLD, 5000000));
    starter.AddItemPackages(Content(Item::SPIN_TICKET, 10));
    starter.AddItemPackages(Content(Item::EPIC_BOX, 5));

    IAPPackage& starter2 = AddPack("starterpack2", "9.99$", "img-gem-pack-1");
    starter2.AddItemPackages(Content(Item::GEM, 2000));
    starter2.AddItemPackages(Content(Item::EPIC_BOX, 10));
    starter2.AddItemPackages(Content(Item::ESSENCE, 10000));
    starter2.AddItemPackages(Content(Item::GOLD, 30000000));

    IAPPackage& starter3 = AddPack("starterpack3", "19.99$", "img-gem-pack-1");
    starter3.AddItemPackages(Content(Item::GEM, 3000));
    starter3.AddItemPackages(Content(Item::EPIC_BOX, 10));
    starter3.AddItemPackages(Content(Item::LUCKY_STONE, 10));
    starter3.AddItemPackages(Content(Item::ESSENCE, 10000));

    IAPPackage& starter4 = AddPack("starterpack4", "19.99$", "img-gem-pack-1");
    starter4.AddItemPackages(Content(Item::GEM, 3000));
    // The same four pieces as in the "warrior_human" pack: config id 4 for the human race.
    AddEquipmentSet(starter4, 4, Race::HUMAN);

    // These two get a price and a sprite but no item packages, so code that walks a pack's
    // contents must cope with an empty list.
    AddPack("double", "9.99$", "img-gem-pack-1");
    AddPack("premium_month", "4.99$", "img-gem-pack-1");
}

// Scans in list order and compares the whole id, case included. The pointer refers to an element
// of m_IAPPackages, so look it up again after LoadIAPPackage.
const IAPPackage* PackCatalogue::GetIAPPackageByProductID(std::string_view productId) const {
    for (const IAPPackage& pack : m_IAPPackages) {
        if (pack.productID == productId) {
            return &pack;
        }
    }
    return nullptr;
}

}  // namespace quintet
