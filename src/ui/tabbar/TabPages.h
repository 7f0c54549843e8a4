#pragma once

#include <string_view>
#include <vector>

namespace quintet {

class BottomTabItem;
class ScrollSnap;

// Fills the bar's page cells: each page from its template "UI/Pages/<Name>" when one exists,
// else an empty page, so a family that has not landed leaves its tab working and blank.
class TabPages {
public:
    // The template of a page index ("" for the PVP page, which is always the empty one).
    static std::string_view TemplateName(int index);
    static void Make(const ScrollSnap& pages, const std::vector<BottomTabItem*>& tabs);
};

}  // namespace quintet
