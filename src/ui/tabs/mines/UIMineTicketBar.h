#pragma once

#include "host/object/Component.h"
#include "ui/widgets/ClockSecond.h"

namespace host {
class Text;
}

namespace quintet {

// The mine tickets held and the wait for the next one; its shop button opens the ticket shop.
class UIMineTicketBar : public host::Component {
public:
    // From this many tickets on the wait is not shown.
    static constexpr int kCountdownHiddenFrom = 10;

    void Update() override;
    void OnOpenChallengeTicketShop();

    host::Text* m_TextCurrentAmount = nullptr;
    host::Text* m_TextTimeToNextAdd = nullptr;

private:
    int m_ShownAmount = -1;
    ClockSecond m_Second;
};

}  // namespace quintet
