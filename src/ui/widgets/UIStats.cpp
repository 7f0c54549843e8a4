/*
 * Fills a stat's icon and value. The float overload adds a percent sign without scaling, so a
 * fraction is not multiplied by 100.
 */
#include "ui/widgets/UIStats.h"

#include "host/text/FloatText.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIStats::Setup(const std::string& icon, float value) { Setup(icon, host::ShortestFloatText(value) + "%"); }

void UIStats::Setup(const std::string& icon, const std::string& value) {
    SetSprite(m_ImageStat, icon);
    SetText(value);
}

void UIStats::SetText(const std::string& text) { SetLabel(m_TextValue, text); }

}  // namespace quintet
