/*
 * Tests the way from template JSON to live components. The test component types are declared to
 * ComponentTypes first, then TemplateLoader checks a file and registers its templates, and
 * Instantiate makes copies whose fields, references and event bindings are compared with the text.
 * The other half concerns failure: a bad file throws a TemplateError that tells where the fault
 * lies and registers nothing, while loading through the index logs such errors and carries on with
 * the next file.
 */
#include "host/resources/TemplateLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/Resources.h"
#include "host/resources/TemplateError.h"
#include "host/resources/Templates.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The values are not consecutive, so an authored number 4 must be taken as the value of Boss and
// not as a position in the list of names.
enum class Kind { Creep = 0, Boss = 4 };

// A plain struct used as a field, both alone and in a list. Its default values are what a null
// list entry leaves behind.
struct Wave {
    std::string enemy;
    int amount = 0;
};

// Keeps the arguments of each call, so tests can see that a method was reached by name and that
// its argument arrived as the declared type, text for Flash and a number for Shake.
class Hit : public Component {
public:
    void Flash(const std::string& colour) { flashes.push_back(colour); }
    void Shake(float strength) { shakes.push_back(strength); }
    std::vector<std::string> flashes;
    std::vector<float> shakes;
};

// Has a member for each kind of value the loader is tested with: plain values, an enum, a colour,
// records, references inside the copy, a reference to another template and an event binding.
class Unit : public Component {
public:
    // Copies the speed at creation time, which shows whether the authored fields were set before
    // Awake ran.
    void Awake() override { speedSeenInAwake = m_Speed; }
    void Retreat(int steps) { retreats.push_back(steps); }

    float m_Speed = 0;
    int m_Id = 0;
    bool m_Flying = false;
    std::string m_Label;
    Kind m_Kind = Kind::Creep;
    Color m_Tint;
    int m_Targets = 0;
    std::string m_Sprite;
    Wave m_Wave;
    std::vector<Wave> m_Waves;
    GameObject* m_Model = nullptr;
    Transform* m_Muzzle = nullptr;
    Hit* m_Hit = nullptr;
    Ref<Hit> m_HitRef;
    const Template* m_Bullet = nullptr;
    EventBinding m_OnHit;
    // Starts at -1, a speed no test authors, so an Awake that has not run can be told from one
    // that saw the default speed of 0.
    float speedSeenInAwake = -1;
    std::vector<int> retreats;
};

// Adds one field of its own; the rest must come from the declaration of Unit.
class Boss : public Unit {
public:
    int m_Phase = 0;
};

// Gives the loader the names it accepts in JSON. A component type, field, enum name or method that
// is not declared makes the load fail, so this has to run before a test loads its file. A new
// field on Unit needs a line here before a template can set it.
void DeclareTestTypes() {
    ComponentTypes& types = ComponentTypes::Of();
    types.Enum<Kind>({{"Creep", Kind::Creep}, {"Boss", Kind::Boss}});
    types.Record<Wave>("Wave").Field("enemy", &Wave::enemy).Field("amount", &Wave::amount);
    types.Component<Hit>("Hit").Method("Flash", &Hit::Flash).Method("Shake", &Hit::Shake);
    // m_Targets is an int and m_Sprite a string, just like m_Id and m_Label, so the C++ type
    // cannot tell a mask or an asset name from a plain value. LayerMask and Asset state the
    // difference: the first accepts a list of layers, and the second turns down a text that is no
    // asset name.
    types.Component<Unit>("Unit")
        .Field("m_Speed", &Unit::m_Speed)
        .Field("m_Id", &Unit::m_Id)
        .Field("m_Flying", &Unit::m_Flying)
        .Field("m_Label", &Unit::m_Label)
        .Field("m_Kind", &Unit::m_Kind)
        .Field("m_Tint", &Unit::m_Tint)
        .LayerMask("m_Targets", &Unit::m_Targets)
        .Asset("m_Sprite", &Unit::m_Sprite)
        .Field("m_Wave", &Unit::m_Wave)
        .Field("m_Waves", &Unit::m_Waves)
        .Field("m_Model", &Unit::m_Model)
        .Field("m_Muzzle", &Unit::m_Muzzle)
        .Field("m_Hit", &Unit::m_Hit)
        .Field("m_HitRef", &Unit::m_HitRef)
        .Field("m_Bullet", &Unit::m_Bullet)
        .Field("m_OnHit", &Unit::m_OnHit)
        .Method("Retreat", &Unit::Retreat);
    // Inherits makes the fields and methods of Unit usable on a Boss without listing them again.
    types.Component<Boss>("Boss").Inherits<Unit>().Field("m_Phase", &Boss::m_Phase);
}

// Sets each declared field of Unit once. References to objects are paths from the template's root,
// such as "Model/Muzzle", and the same path "Model" serves as a GameObject, a Hit or a Ref<Hit>,
// depending on the type of the member. Bullet_Arrow is in the file so that the template reference
// has something to find.
constexpr const char* kGoodFile = R"({"templates": [
  {"name": "Bullet_Arrow", "root": {"layer": 9}},
  {"name": "Enemy_Orc", "root": {
     "tag": "Team2", "layer": 8, "scale": [2, 2, 1],
     "components": [{"type": "Unit", "fields": {
        "m_Speed": 1.5, "m_Id": 105, "m_Flying": true, "m_Label": "Orc", "m_Kind": "Boss",
        "m_Tint": "#FF000080", "m_Targets": [8, 10], "m_Sprite": "orc_icon",
        "m_Wave": {"enemy": "Enemy_Slime", "amount": 3},
        "m_Waves": [{"enemy": "Enemy_Bat", "amount": 2}, null],
        "m_Model": {"path": "Model"}, "m_Muzzle": {"path": "Model/Muzzle"},
        "m_Hit": {"path": "Model"}, "m_HitRef": {"path": "Model"},
        "m_Bullet": {"template": "Bullet_Arrow"},
        "m_OnHit": {"target": "Model", "method": "Flash", "argument": "#FFFFFF"}}}],
     "children": [
        {"name": "Shadow", "active": false, "position": [0, -0.5, 0]},
        {"name": "Model", "components": [{"type": "Hit"}],
         "children": [{"name": "Muzzle", "position": [0.3, 0.8]}]}]}}
]})";

class TemplateLoaderTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so the types are declared while an
    // engine exists.
    TemplateLoaderTest() { DeclareTestTypes(); }
    Engine engine;
};

TEST_F(TemplateLoaderTest, EveryFieldKindAndAttributeReachesTheCopy) {
    // Load returns the names it registered, in the order of the file.
    EXPECT_THAT(TemplateLoader::Load("templates/Units", kGoodFile), ElementsAre("Bullet_Arrow", "Enemy_Orc"));
    // The position given here applies to the root; the children keep their authored local
    // positions.
    GameObject& orc = Instantiate(*Templates::Find("Enemy_Orc"), nullptr, {4, 1, 0});
    const Unit& unit = *orc.GetComponent<Unit>();

    EXPECT_EQ(orc.name(), "Enemy_Orc");
    EXPECT_EQ(orc.tag(), "Team2");
    EXPECT_EQ(orc.layer, 8);
    EXPECT_EQ(orc.transform().position(), (Vector3{4, 1, 0}));
    EXPECT_EQ(orc.transform().localScale(), (Vector3{2, 2, 1}));
    ASSERT_EQ(orc.transform().childCount(), 2u);
    EXPECT_EQ(orc.transform().GetChild(0)->gameObject().name(), "Shadow");
    EXPECT_FALSE(orc.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(orc.transform().GetChild(0)->localPosition(), (Vector3{0, -0.5f, 0}));

    EXPECT_EQ(unit.speedSeenInAwake, 1.5f) << "values are set before the creation steps";
    EXPECT_EQ(unit.m_Id, 105);
    EXPECT_TRUE(unit.m_Flying);
    EXPECT_EQ(unit.m_Label, "Orc");
    EXPECT_EQ(unit.m_Kind, Kind::Boss);
    // The last two digits of "#FF000080" are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.5.
    EXPECT_EQ(unit.m_Tint, (Color{1, 0, 0, 128 / 255.0f}));
    // Each listed layer sets the bit of its number, so [8, 10] becomes 256 + 1024 = 1280.
    EXPECT_EQ(unit.m_Targets, (1 << 8) | (1 << 10));
    EXPECT_EQ(unit.m_Sprite, "orc_icon");
    EXPECT_EQ(unit.m_Wave.enemy, "Enemy_Slime");
    EXPECT_EQ(unit.m_Wave.amount, 3);
    ASSERT_EQ(unit.m_Waves.size(), 2u);
    EXPECT_EQ(unit.m_Waves[0].enemy, "Enemy_Bat");
    EXPECT_EQ(unit.m_Waves[1].enemy, "") << "an empty entry stays an empty slot";

    GameObject& model = orc.transform().Find("Model")->gameObject();
    EXPECT_EQ(unit.m_Model, &model);
    EXPECT_EQ(unit.m_Muzzle, orc.transform().Find("Model/Muzzle"));
    EXPECT_EQ(unit.m_Hit, model.GetComponent<Hit>());
    EXPECT_EQ(unit.m_HitRef.Get(), model.GetComponent<Hit>());
    EXPECT_EQ(unit.m_Bullet, Templates::Find("Bullet_Arrow"));

    // Invoke returns how many methods it reached, here the single Flash on Model.
    EXPECT_EQ(unit.m_OnHit.Invoke(), 1);
    EXPECT_THAT(model.GetComponent<Hit>()->flashes, ElementsAre("#FFFFFF"));
}

// A copy that kept the objects resolved for an earlier one would act on the wrong unit, so each
// reference has to be looked up again within the new copy.
TEST_F(TemplateLoaderTest, EachCopyRefersToItsOwnObjects) {
    TemplateLoader::Load("templates/Units", kGoodFile);
    GameObject& first = Instantiate(*Templates::Find("Enemy_Orc"));
    GameObject& second = Instantiate(*Templates::Find("Enemy_Orc"));
    EXPECT_EQ(second.GetComponent<Unit>()->m_Model, &second.transform().Find("Model")->gameObject());
    EXPECT_NE(first.GetComponent<Unit>()->m_Model, second.GetComponent<Unit>()->m_Model);
}

TEST_F(TemplateLoaderTest, AStoredInactiveRootWaitsForActivationWithItsValuesSet) {
    // "m_Kind" is given as the number 4 here, where the file above uses the name "Boss".
    TemplateLoader::Load("templates/Pickups", R"({"templates": [{"name": "EquipItemDrop", "root": {"active": false,
        "components": [{"type": "Unit", "fields": {"m_Speed": 4, "m_Kind": 4}}]}}]})");
    GameObject& drop = Instantiate(*Templates::Find("EquipItemDrop"));
    const Unit& unit = *drop.GetComponent<Unit>();
    EXPECT_FALSE(drop.activeSelf());
    // m_Speed already holds 4 at this point; only Awake is still waiting. SetActive(true) runs it,
    // and it then sees the 4.
    EXPECT_EQ(unit.speedSeenInAwake, -1.0f) << "no creation steps while stored inactive";
    EXPECT_EQ(unit.m_Kind, Kind::Boss);
    drop.SetActive(true);
    EXPECT_EQ(unit.speedSeenInAwake, 4.0f);
}

TEST_F(TemplateLoaderTest, DerivedTypesTakeTheirBaseFieldsAndMethods) {
    TemplateLoader::Load("templates/Bosses", R"({"templates": [{"name": "Boss", "root": {
        "components": [{"type": "Boss", "fields": {"m_Speed": 2, "m_Phase": 3}}, {"type": "Hit"}]}}]})");
    GameObject& boss = Instantiate(*Templates::Find("Boss"));
    EXPECT_EQ(boss.GetComponent<Boss>()->m_Speed, 2.0f);
    EXPECT_EQ(boss.GetComponent<Boss>()->m_Phase, 3);
    // Calls by name on the object rather than on a component, so the Hit beside the Boss component
    // is found. The result 1 means that one method ran.
    EXPECT_EQ(NamedMethods::Current().Invoke(boss, "Shake", MethodArgument{0.25f}), 1);
    EXPECT_THAT(boss.GetComponent<Hit>()->shakes, ElementsAre(0.25f));
}

// Retreat is declared for Unit only, but the component is a Boss. The binding has to find the
// method through the declared base, and the whole number 2 has to arrive as its int argument.
TEST_F(TemplateLoaderTest, ABindingReachesAMethodOfTheTargetsBaseType) {
    TemplateLoader::Load("templates/Bosses", R"({"templates": [{"name": "Boss", "root": {
        "components": [{"type": "Boss", "fields": {
            "m_OnHit": {"target": "", "method": "Retreat", "argument": 2}}}]}}]})");
    GameObject& boss = Instantiate(*Templates::Find("Boss"));
    Boss& unit = *boss.GetComponent<Boss>();
    EXPECT_EQ(unit.m_OnHit.Invoke(), 1);
    // The binding stores the registry's id for the method, the same one that a lookup by name
    // gives.
    EXPECT_EQ(unit.m_OnHit.methodId, NamedMethods::Current().FindId("Retreat"));
    EXPECT_THAT(unit.retreats, ElementsAre(2));
}

// An unknown template name does not fail the load, because the template may be registered later.
// The list follows the current state: registering Bullet_Gone empties it without another load.
TEST_F(TemplateLoaderTest, ReferencesToAbsentTemplatesAreListed) {
    TemplateLoader::Load("templates/Waves", R"({"templates": [{"name": "Wave", "root": {
        "components": [{"type": "Unit", "fields": {"m_Bullet": {"template": "Bullet_Gone"}}}]}}]})");
    EXPECT_THAT(TemplateLoader::MissingReferences(), ElementsAre("Bullet_Gone"));
    Templates::Register("Bullet_Gone", [](GameObject&) {});
    EXPECT_TRUE(TemplateLoader::MissingReferences().empty());
}

// One faulty file and what its error must say. The object is a path from the template's name, such
// as "A/M" for child M of A, and is empty where the fault comes before a template has a name. The
// reason is only a fragment of the full text.
struct BadFile {
    const char* text;
    const char* object;
    const char* field;
    const char* reason;
};

// Each case holds one fault, so the reported place can be only that one. Fields are written as
// type and member with zero-based list positions: in "Unit.m_Waves[1].enemy" the null at position
// 0 is accepted and the fault is in the second entry. Sibling names may not repeat, since
// references find children by name.
TEST_F(TemplateLoaderTest, ABadFileNamesFileObjectAndFieldAndRegistersNothing) {
    const BadFile cases[] = {
        {"{not json", "", "", "not valid JSON"},
        {R"({"templates": {}})", "", "templates", "not a list"},
        {R"({"templates": [{"root": {}}]})", "", "templates[0].name", "names no template"},
        {R"({"templates": [{"name": "A"}, {"name": "A"}]})", "A", "name", "used twice"},
        {R"({"templates": [{"name": "A", "root": {"colour": 1}}]})", "A", "colour", "not an object attribute"},
        {R"({"templates": [{"name": "A", "root": {"layer": 40}}]})", "A", "layer", "layer number"},
        {R"({"templates": [{"name": "A", "root": {"children": [{"name": "B"}, {"name": "B"}]}}]})", "A",
         "children[1].name", "repeats"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Gun"}]}}]})", "A", "components[0].type",
         "\"Gun\""},
        {R"({"templates": [{"name": "A", "root": {"children": [{"name": "M", "components": [{"type": "Unit",
            "fields": {"m_Speed": "fast"}}]}]}}]})", "A/M", "Unit.m_Speed", "not a number"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit", "fields": {"m_Pace": 1}}]}}]})",
         "A", "Unit.m_Pace", "no such field"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit", "fields": {"m_Id": 1.5}}]}}]})",
         "A", "Unit.m_Id", "whole number"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit", "fields": {"m_Kind": "Elite"}}]}}]})",
         "A", "Unit.m_Kind", "\"Elite\""},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit", "fields": {"m_Tint": "red"}}]}}]})",
         "A", "Unit.m_Tint", "colour"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit",
            "fields": {"m_Waves": [null, {"enemy": 3}]}}]}}]})", "A", "Unit.m_Waves[1].enemy", "not a text"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit",
            "fields": {"m_Model": {"path": "Body"}}}]}}]})", "A", "Unit.m_Model", "\"Body\""},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit",
            "fields": {"m_OnHit": {"method": "Flash"}}}]}}]})", "A", "Unit.m_OnHit.method", "\"Flash\""},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit",
            "fields": {"m_Bullet": "Bullet_1"}}]}}]})", "A", "Unit.m_Bullet", "template reference"},
        {R"({"templates": [{"name": "A", "root": {"components": [{"type": "Unit",
            "fields": {"m_Sprite": ""}}]}}]})", "A", "Unit.m_Sprite", "asset name"},
        {R"({"templates": [{"name": "A", "root": {"children": [{"name": "M", "components": [
            {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Units"}}]}]}}]})", "A/M",
         "SpriteRenderer.sortingLayerName", "no sorting layer: \"Units\""},
    };
    for (const BadFile& bad : cases) {
        // Adds the JSON text to a failure message, as the cases share the same assertions.
        SCOPED_TRACE(bad.text);
        const std::string text = bad.text;
        try {
            TemplateLoader::Load("templates/Bad", text);
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError& error) {
            EXPECT_EQ(error.file(), "templates/Bad");
            EXPECT_EQ(error.object(), bad.object);
            EXPECT_EQ(error.field(), bad.field);
            EXPECT_THAT(error.reason(), HasSubstr(bad.reason));
            EXPECT_THAT(std::string(error.what()), HasSubstr("\"templates/Bad\""));
        }
        // The case that uses the name A twice matters most here: registering templates one by one
        // would leave the first A behind after the second is refused.
        EXPECT_EQ(Templates::Find("A"), nullptr);
    }
}

TEST_F(TemplateLoaderTest, AnErrorInALaterTemplateKeepsTheEarlierOnesOfTheFileOut) {
    // "Fine" is valid and comes first, so it stays out only if the whole file is checked before
    // its first template is registered.
    EXPECT_THROW(TemplateLoader::Load("templates/Mixed", R"({"templates": [{"name": "Fine"},
        {"name": "Broken", "root": {"active": "no"}}]})"),
                 TemplateError);
    EXPECT_EQ(Templates::Find("Fine"), nullptr);
}

// Load throws on a bad file, but LoadIndex turns each error into a log entry. "templates/Gone"
// comes after the broken file and is still reported, which shows that one failure does not end the
// loop.
TEST_F(TemplateLoaderTest, TheIndexLoadsEveryFileAndLogsTheBadOnes) {
    // Must exist before LoadIndex runs, or the errors logged there would not be captured.
    LogCapture log;
    Resources::AddText("templates/Index", R"({"files": ["templates/Units", "templates/Broken", "templates/Gone"]})");
    Resources::AddText("templates/Units", kGoodFile);
    Resources::AddText("templates/Broken", R"({"templates": [{"name": "X", "root": {"layer": -1}}]})");
    EXPECT_EQ(TemplateLoader::LoadIndex(), 2);
    EXPECT_NE(Templates::Find("Enemy_Orc"), nullptr);
    EXPECT_EQ(Templates::Find("X"), nullptr);
    EXPECT_TRUE(log.Contains("\"templates/Broken\", object \"X\", field \"layer\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"templates/Gone\": no such resource", LogLevel::Error));
}

}  // namespace
}  // namespace host
