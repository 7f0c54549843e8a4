#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    static_cast<void>(types);
}

}  // namespace quintet
