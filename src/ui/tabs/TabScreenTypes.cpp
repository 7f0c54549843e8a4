#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/lineup/LineUpScreenTypes.h"
#include "ui/tabs/talents/TalentScreenTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareLineUpScreenTypes(types);
    DeclareTalentScreenTypes(types);
}

}  // namespace quintet
